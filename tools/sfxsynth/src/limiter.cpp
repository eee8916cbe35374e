/*
 * Converts levels between dB and linear, measures buffers and bends loud samples under a ceiling,
 * each sample independently of its neighbours.
 */
#include "limiter.h"

#include <algorithm>
#include <cmath>

namespace sfx {

double dbToLinear(double db) {
    return std::pow(10.0, db / 20.0);
}

double linearToDb(double lin) {
    // The floor turns silence into -240 dB instead of minus infinity.
    return 20.0 * std::log10(std::max(lin, 1e-12));
}

double peakOf(const std::vector<float>& buffer) {
    double p = 0.0;
    for (float s : buffer)
        p = std::max(p, static_cast<double>(std::abs(s)));
    return p;
}

double rmsOf(const std::vector<float>& buffer) {
    if (buffer.empty())
        return 0.0;
    double sum = 0.0;
    for (float s : buffer)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(buffer.size()));
}

double softLimit(double x, double ceiling, double kneeStart) {
    const double a = std::abs(x);
    if (a <= kneeStart)
        return x;
    // Dividing by room makes the curve leave the knee at a slope of almost 1. With ceiling 1 and
    // knee 0.5, an input of 1 gives about 0.88. The ceiling must lie above the knee.
    const double room = ceiling - kneeStart;
    // tanh() rounds to exactly 1 for large inputs; the factor keeps y strictly below.
    const double y = kneeStart + room * 0.9999 * std::tanh((a - kneeStart) / room);
    return x < 0.0 ? -y : y;
}

void softLimit(std::vector<float>& buffer, double ceilingDb, double kneeDb) {
    const double ceiling = dbToLinear(ceilingDb);
    const double knee = dbToLinear(ceilingDb - kneeDb);
    for (float& s : buffer)
        s = static_cast<float>(softLimit(s, ceiling, knee));
}

}  // namespace sfx

/*
 * Filters one sample at a time with state kept between calls, so samples must arrive in order and
 * each signal needs its own object.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

Svf::Svf(double sampleRate, double cutoffHz, double q) : sampleRate_(sampleRate) {
    setCutoff(cutoffHz, q);
}

void Svf::setCutoff(double cutoffHz, double q) {
    // tan() grows without bound towards half the sample rate; at 44100 Hz the cutoff stops at
    // 19845 Hz.
    const double fc = std::clamp(cutoffHz, 10.0, sampleRate_ * 0.45);
    const double g = std::tan(std::numbers::pi * fc / sampleRate_);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

DcBlocker::DcBlocker(double sampleRate, double cutoffHz)
    : r_(1.0 - 2.0 * std::numbers::pi * cutoffHz / sampleRate) {}

double DcBlocker::process(double x) {
    // For constant input x - x1_ is zero, so the output shrinks by r_ each sample.
    const double y = x - x1_ + r_ * y1_;
    x1_ = x;
    y1_ = y;
    return y;
}

}  // namespace sfx

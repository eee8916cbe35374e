// Level helpers: dB conversion, peak measurement, soft limiting.
#pragma once

#include <vector>

namespace sfx {

double dbToLinear(double db);
double linearToDb(double lin);

double peakOf(const std::vector<float>& buffer);
double rmsOf(const std::vector<float>& buffer);

// Stateless soft limiter: unchanged below ceiling - knee, above that it bends smoothly
// (tanh) towards the ceiling, which it never reaches. Stateless, so it cannot break a loop.
double softLimit(double x, double ceiling, double kneeStart);
void softLimit(std::vector<float>& buffer, double ceilingDb, double kneeDb);

}  // namespace sfx

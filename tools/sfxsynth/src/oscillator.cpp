/*
 * Turns an oscillator's phase, a position in its cycle, into one sample per call, and maps wave
 * names to enum values and back. Oscillator::next shapes the current phase first and advances it
 * afterwards, so the first sample belongs to the starting phase. Each oscillator owns its
 * generator, so its noise depends on its seed and the frequencies it is given.
 */
#include "oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

std::optional<Wave> parseWave(std::string_view name) {
    if (name == "sine")
        return Wave::Sine;
    if (name == "square")
        return Wave::Square;
    if (name == "triangle")
        return Wave::Triangle;
    if (name == "saw")
        return Wave::Saw;
    if (name == "noise")
        return Wave::Noise;
    return std::nullopt;
}

std::string_view waveName(Wave wave) {
    switch (wave) {
        case Wave::Sine:
            return "sine";
        case Wave::Square:
            return "square";
        case Wave::Triangle:
            return "triangle";
        case Wave::Saw:
            return "saw";
        case Wave::Noise:
            return "noise";
    }
    return "?";
}

uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Rng::bipolar() {
    return uniform() * 2.0 - 1.0;
}

namespace {

// Polynomial band-limited step correction for a discontinuity at phase 0.
double polyBlep(double t, double dt) {
    // Just after the jump the value climbs from -1 to 0: with dt = 0.1 and t = 0.05 it is 0.5 +
    // 0.5 - 0.25 - 1 = -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double sampleRate, double duty, uint64_t seed, double phase)
    : wave_(wave),
      sampleRate_(sampleRate),
      duty_(0.5),
      phase_(phase - std::floor(phase)),
      rng_(seed) {
    setDuty(duty);
    held_ = rng_.bipolar();
}

void Oscillator::setDuty(double duty) {
    duty_ = std::clamp(duty, 0.01, 0.99);
}

double Oscillator::next(double freqHz) {
    // The cap of half a cycle means one step crosses at most one cycle boundary; a negative
    // frequency counts by its magnitude.
    const double dt = std::clamp(std::abs(freqHz) / sampleRate_, 0.0, 0.5);
    double v = 0.0;
    switch (wave_) {
        case Wave::Sine:
            v = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Wave::Triangle: {
            // Starts at 0 and rises, like the sine.
            double p = phase_ + 0.75;
            p -= std::floor(p);
            v = 4.0 * std::abs(p - 0.5) - 1.0;
            break;
        }
        case Wave::Saw:
            v = 2.0 * phase_ - 1.0;
            if (dt > 0.0)
                v -= polyBlep(phase_, dt);
            break;
        case Wave::Square: {
            v = phase_ < duty_ ? 1.0 : -1.0;
            if (dt > 0.0) {
                v += polyBlep(phase_, dt);
                // Shifts the phase so that the falling edge at duty_ lands on p = 0, where
                // polyBlep expects a jump.
                double p = phase_ + 1.0 - duty_;
                p -= std::floor(p);
                v -= polyBlep(p, dt);
            }
            // With duty 0.25 the mean is -0.5, so the levels become 1.5 and -0.5.
            v -= 2.0 * duty_ - 1.0;  // remove DC of an asymmetric duty cycle
            break;
        }
        case Wave::Noise:
            if (freqHz <= 0.0 || freqHz >= sampleRate_ * 0.5) {
                v = rng_.bipolar();
            } else {
                v = held_;
            }
            break;
    }
    phase_ += dt;
    // The wrap clocks the pitched noise: one new value per cycle, heard from the next call on.
    if (phase_ >= 1.0) {
        phase_ -= std::floor(phase_);
        if (wave_ == Wave::Noise)
            held_ = rng_.bipolar();
    }
    return v;
}

}  // namespace sfx

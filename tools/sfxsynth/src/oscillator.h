// Band-limited oscillators and a deterministic noise source.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sfx {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

std::optional<Wave> parseWave(std::string_view name);
std::string_view waveName(Wave wave);

// Small deterministic generator (splitmix64): the same seed gives the same sounds on every
// platform, unlike the distributions of <random>.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();  // [0, 1)
    double bipolar();  // [-1, 1)

private:
    uint64_t state_;
};

// One oscillator. Square and saw are band-limited with PolyBLEP; the square wave's DC
// component (from a duty cycle other than 0.5) is removed so every wave is centred on zero.
// Noise is white when the frequency is <= 0 or above Nyquist, otherwise sample-and-hold
// at that rate (the classic pitched "retro" noise).
class Oscillator {
public:
    Oscillator(Wave wave, double sampleRate, double duty = 0.5, uint64_t seed = 1,
               double phase = 0.0);

    // Returns the current sample and advances by one sample at `freqHz`.
    double next(double freqHz);
    void setDuty(double duty);
    double phase() const { return phase_; }

private:
    Wave wave_;
    double sampleRate_;
    double duty_;
    double phase_;
    Rng rng_;
    double held_ = 0.0;
};

}  // namespace sfx

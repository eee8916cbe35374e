// Oscillators, envelope, filters and limiter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "envelope.h"
#include "filter.h"
#include "limiter.h"
#include "oscillator.h"

namespace sfx {
namespace {

// Also used as a sample count below, where it stands for one second of sound.
constexpr int kRate = 44100;

// The oscillator is taken by value, so each call advances its own copy from the state it was
// handed.
std::vector<double> run(Oscillator osc, double freq, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back(osc.next(freq));
    return out;
}

// The input must not be empty, as the sum is divided by its size.
double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x;
    return s / static_cast<double>(v.size());
}

TEST(Oscillator, SineHasTheRequestedFrequency) {
    const auto s = run(Oscillator(Wave::Sine, kRate), 441.0, kRate);
    // A sine changes sign twice per cycle, so 441 Hz gives 882 changes in one second. An exact
    // zero counts as positive; the tolerance covers the two ends of the run.
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    EXPECT_NEAR(crossings, 882, 2);
    EXPECT_NEAR(s[0], 0.0, 1e-12);  // starts at zero: no click
}

TEST(Oscillator, EveryWaveIsCentredAndBounded) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        for (double duty : {0.5, 0.25, 0.125}) {
            const auto s = run(Oscillator(w, kRate, duty), 440.0, kRate);
            EXPECT_NEAR(mean(s), 0.0, 0.01) << waveName(w) << " duty " << duty;
            double peak = 0;
            for (double x : s)
                peak = std::max(peak, std::abs(x));
            // The bound is above 1 because a narrow pulse centred on zero is lopsided: with a
            // swing of 2 and a duty of 0.125 its high level is 2 * (1 - 0.125) = 1.75.
            EXPECT_LE(peak, 2.0) << waveName(w);
            EXPECT_GE(peak, 0.9) << waveName(w);
        }
    }
}

TEST(Oscillator, SquareFollowsTheDutyCycle) {
    for (double duty : {0.125, 0.25, 0.5}) {
        const auto s = run(Oscillator(Wave::Square, kRate, duty), 100.0, kRate);
        // Centring leaves only the high part of the pulse above zero, so the share of positive
        // samples is the duty: about 5512 of 44100 at 0.125.
        int high = 0;
        for (double x : s)
            high += x > 0.0;
        EXPECT_NEAR(static_cast<double>(high) / kRate, duty, 0.01) << duty;
    }
}

TEST(Oscillator, NoiseIsDeterministicPerSeed) {
    const auto a = run(Oscillator(Wave::Noise, kRate, 0.5, 42), 0.0, 1000);
    const auto b = run(Oscillator(Wave::Noise, kRate, 0.5, 42), 0.0, 1000);
    const auto c = run(Oscillator(Wave::Noise, kRate, 0.5, 43), 0.0, 1000);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Averaged over a full second, since the mean of a short run strays further from zero.
    EXPECT_NEAR(mean(run(Oscillator(Wave::Noise, kRate, 0.5, 1), 0.0, kRate)), 0.0, 0.02);
}

TEST(Oscillator, PitchedNoiseHoldsItsValue) {
    // 441 Hz sample-and-hold: the value changes about 441 times per second.
    const auto s = run(Oscillator(Wave::Noise, kRate, 0.5, 5), 441.0, kRate);
    // Held samples repeat exactly, so plain inequality finds the steps, one about every 44100 /
    // 441 = 100 samples.
    int changes = 0;
    for (size_t i = 1; i < s.size(); ++i)
        changes += s[i] != s[i - 1];
    EXPECT_NEAR(changes, 441, 2);
}

TEST(Envelope, ReachesZeroAtTheEnd) {
    const Adsr env{0.01, 0.1, 0.6, 0.2};
    const double gate = 0.5;
    // The gate time plus the release: 0.5 + 0.2. The sound outlasts its gate by the release.
    EXPECT_DOUBLE_EQ(env.length(gate), 0.7);
    EXPECT_EQ(env.level(env.length(gate), gate), 0.0);
    EXPECT_EQ(env.level(env.length(gate) + 1.0, gate), 0.0);
    EXPECT_GT(env.level(env.length(gate) - 0.01, gate), 0.0);
    // A straight release from 0.6 would still be at 0.6 * 0.001 / 0.2 = 0.003 here, so this also
    // requires a curve that flattens towards the end.
    EXPECT_LT(env.level(env.length(gate) - 0.001, gate), 0.001);
}

TEST(Envelope, HasItsShape) {
    const Adsr env{0.01, 0.1, 0.6, 0.2};
    EXPECT_EQ(env.level(0.0, 1.0), 0.0);
    // Halfway through the 0.01 s attack the level is half, so the attack is a straight line.
    EXPECT_NEAR(env.level(0.005, 1.0), 0.5, 1e-9);
    EXPECT_NEAR(env.level(0.01, 1.0), 1.0, 1e-9);
    // Attack and decay are over after 0.11 s, so this reads the sustain level.
    EXPECT_NEAR(env.level(0.5, 1.0), 0.6, 1e-9);
    // Monotonic fall through the release.
    double last = env.level(1.0, 1.0);
    for (double t = 1.0; t <= 1.2; t += 0.001) {
        const double l = env.level(t, 1.0);
        EXPECT_LE(l, last + 1e-12);
        last = l;
    }
}

TEST(Envelope, ShortGateReleasesWithoutAJump) {
    // Gate ends during the attack: the release must start from the level reached.
    const Adsr env{0.1, 0.1, 0.5, 0.1};
    // A straight attack has reached about 0.3 by now. A release starting from the sustain level of
    // 0.5 instead would jump by 0.2, far beyond the tolerance.
    const double gate = 0.03;
    EXPECT_NEAR(env.level(gate - 1e-6, gate), env.level(gate + 1e-6, gate), 1e-3);
    EXPECT_LT(env.level(gate + 0.05, gate), env.level(gate, gate));
}

// The input has an amplitude of 1, so the output's peak is the gain itself. The first quarter of a
// second is left out of the peak, because the filter is still settling from its empty state.
double sineGain(double cutoff, double freq) {
    Svf f(kRate, cutoff);
    Oscillator osc(Wave::Sine, kRate);
    double peak = 0;
    for (int i = 0; i < kRate / 2; ++i) {
        const double y = f.process(osc.next(freq)).low;
        if (i > kRate / 4)
            peak = std::max(peak, std::abs(y));
    }
    return peak;
}

TEST(Filter, LowPassKeepsLowsAndCutsHighs) {
    EXPECT_NEAR(sineGain(1000.0, 100.0), 1.0, 0.05);
    // A second-order low-pass falls by about 40 dB per decade, and 10000 Hz is one decade above
    // the cutoff; -35 leaves some margin.
    EXPECT_LT(linearToDb(sineGain(1000.0, 10000.0)), -35.0);
    EXPECT_NEAR(linearToDb(sineGain(1000.0, 1000.0)), -3.0, 0.5);  // Q 0.707 at cutoff
}

TEST(Filter, HighPassOutputRemovesLows) {
    Svf f(kRate, 2000.0);
    Oscillator osc(Wave::Sine, kRate);
    double peak = 0;
    for (int i = 0; i < kRate / 2; ++i) {
        const double y = f.process(osc.next(50.0)).high;
        if (i > kRate / 4)
            peak = std::max(peak, std::abs(y));
    }
    // 50 Hz is 40 times below the cutoff, which gives about -64 dB for a second-order slope.
    EXPECT_LT(linearToDb(peak), -50.0);
}

// A constant input is pure offset, so the output has to decay to nothing within the second.
TEST(Filter, DcBlockerRemovesAnOffset) {
    DcBlocker dc(kRate);
    double last = 1.0;
    for (int i = 0; i < kRate; ++i)
        last = dc.process(0.5);
    EXPECT_LT(std::abs(last), 1e-4);
}

TEST(Limiter, KeepsPeaksUnderTheCeiling) {
    const double ceiling = dbToLinear(-1.0);
    const double knee = dbToLinear(-5.0);
    double last = -1e9;
    // The sweep goes far past the ceiling of about 0.89 on both sides. It rises steadily, so
    // comparing each output with the one before is enough to prove the order.
    for (double x = -20.0; x <= 20.0; x += 0.001) {
        const double y = softLimit(x, ceiling, knee);
        EXPECT_LT(std::abs(y), ceiling);
        EXPECT_GE(y, last);  // monotonic: no fold-over
        last = y;
    }
    // The knee is at about 0.56, so 0.3 must pass through bit for bit, hence the exact comparison.
    EXPECT_EQ(softLimit(0.3, ceiling, knee), 0.3);  // untouched below the knee
    EXPECT_EQ(softLimit(-0.3, ceiling, knee), -0.3);
}

TEST(Limiter, BufferPeakStaysUnderCeilingDb) {
    std::vector<float> buf;
    Oscillator noise(Wave::Noise, kRate, 0.5, 9);
    // Noise scaled by 8 goes well over the ceiling, so the limiter has real work to do.
    for (int i = 0; i < kRate; ++i)
        buf.push_back(static_cast<float>(8.0 * noise.next(0.0)));
    softLimit(buf, -1.0, 4.0);
    EXPECT_LT(peakOf(buf), dbToLinear(-1.0));
    // The lower bound, about 0.84 against a ceiling of 0.89, rules out a limiter that merely turns
    // everything down.
    EXPECT_GT(peakOf(buf), dbToLinear(-1.5));
}

TEST(Levels, DbConversions) {
    EXPECT_NEAR(dbToLinear(-6.0206), 0.5, 1e-4);
    EXPECT_NEAR(linearToDb(0.1), -20.0, 1e-9);
    EXPECT_NEAR(rmsOf({1.0f, -1.0f, 1.0f, -1.0f}), 1.0, 1e-9);
    // The peak is the largest magnitude, so the negative sample wins and is reported without its
    // sign.
    EXPECT_EQ(peakOf({0.1f, -0.7f, 0.5f}), 0.7f);
}

}  // namespace
}  // namespace sfx

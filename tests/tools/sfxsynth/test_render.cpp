// Rendering: voices, mixing, loops and every shipped recipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "limiter.h"
#include "recipe.h"
#include "render.h"
#include "sequencer.h"

namespace sfx {
namespace {

constexpr int kRate = 44100;

TEST(Voice, StartsAndEndsAtZero) {
    LayerSpec L;
    L.wave = Wave::Saw;
    L.env = {0.01, 0.05, 0.7, 0.1};
    const auto v = renderVoice(L, 440.0, 0.2, 1.0, 0.0, 1, kRate);
    EXPECT_EQ(v.size(), static_cast<size_t>(std::ceil(0.3 * kRate)) + 1);
    EXPECT_EQ(v.front(), 0.0f);
    EXPECT_EQ(v.back(), 0.0f);
    EXPECT_GT(peakOf(v), 0.5);
}

TEST(Voice, PitchSweepEndsAtTheTargetPitch) {
    LayerSpec L;
    L.pitchFrom = 0;
    L.pitchTo = 12;
    L.pitchTime = 0.1;
    L.env = {0.0, 0.0, 1.0, 0.0};
    const auto v = renderVoice(L, 500.0, 0.5, 1.0, 0.0, 1, kRate);
    int crossings = 0;  // in the second half: 1000 Hz -> 2000 crossings per second
    for (size_t i = kRate / 4 + 1; i < static_cast<size_t>(kRate / 2); ++i) {
        crossings += (v[i - 1] < 0) != (v[i] < 0);
    }
    EXPECT_NEAR(crossings, 500, 3);
}

// High-frequency share of a sound: the RMS of its sample-to-sample change over its own RMS.
double Brightness(const std::vector<float>& v) {
    double all = 0, change = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        all += double(v[i]) * v[i];
        change += double(v[i] - v[i - 1]) * (v[i] - v[i - 1]);
    }
    return std::sqrt(change / std::max(all, 1e-12));
}

TEST(Voice, AVowelShapesTheSoundByItsFormants) {
    LayerSpec L;
    L.wave = Wave::Saw;
    L.env = {0.01, 0.05, 0.8, 0.05};
    auto voice = [&](char from, char to) {
        L.vowelFrom = from;
        L.vowelTo = to;
        return renderVoice(L, 150.0, 0.3, 1.0, 0.0, 1, kRate);
    };
    const auto i = voice('i', 'i'), u = voice('u', 'u'), raw = voice(0, 0);
    EXPECT_GT(peakOf(i), 0.01);
    EXPECT_GT(peakOf(u), 0.01);
    // "ee" has its second formant high, "oo" low.
    EXPECT_GT(Brightness(i), Brightness(u) * 1.3);
    EXPECT_NE(Brightness(raw), Brightness(i));
    // A glide ends on its second vowel: the last part of "oo" to "ee" sounds like "ee".
    const auto glide = voice('u', 'i');
    auto tail = [](const std::vector<float>& v) {
        return std::vector<float>(v.end() - kRate / 20 - 2000, v.end() - 2000);
    };
    const double g = Brightness(tail(glide));
    EXPECT_LT(std::abs(g - Brightness(tail(i))), std::abs(g - Brightness(tail(u))));
}

TEST(Mix, WrapsAroundTheEndOfALoop) {
    std::vector<float> dst(10, 0.0f);
    mixInto(dst, {1, 2, 3, 4}, 8, true);
    EXPECT_EQ(dst, (std::vector<float>{3, 4, 0, 0, 0, 0, 0, 0, 1, 2}));
    std::vector<float> grow(4, 0.0f);
    mixInto(grow, {1, 1, 1}, 3, false);
    EXPECT_EQ(grow, (std::vector<float>{0, 0, 0, 1, 1, 1}));
}

TEST(Mix, EchoOfALoopWrapsToo) {
    std::vector<float> buf(8, 0.0f);
    buf[6] = 1.0f;
    applyEcho(buf, 3, 0.5, 2, true);
    EXPECT_FLOAT_EQ(buf[1], 0.5f);   // 6 + 3 wraps to 1
    EXPECT_FLOAT_EQ(buf[4], 0.25f);  // 6 + 6 wraps to 4
}

// The jump between the last and the first sample, compared with the signal's own
// sample-to-sample movement (99.9th percentile of |x[i+1] - x[i]|).
void expectSeamless(const std::vector<float>& x, const std::string& what) {
    ASSERT_GT(x.size(), 2u);
    std::vector<double> d;
    for (size_t i = 1; i < x.size(); ++i)
        d.push_back(std::abs(x[i] - x[i - 1]));
    std::nth_element(d.begin(), d.begin() + static_cast<long>(d.size() * 999 / 1000), d.end());
    const double typical = d[d.size() * 999 / 1000];
    const double jump = std::abs(x.front() - x.back());
    EXPECT_LE(jump, typical) << what << ": loop seam jumps by " << jump;
}

TEST(Song, LoopJoinsWithoutAJump) {
    // A sustained tone over the whole loop plus a note whose release runs past the end:
    // without wrap-around the end would be cut (a click).
    const Recipe r = parseRecipe(R"(song loop
tempo 120
bars 1
instrument pad
  gate 1.0
  layer
    wave triangle
    env 0.05 0.1 0.8 0.4
end
pattern p
  C4 - - - - - - - - - - - - - E4 -
end
track t
  instrument pad
  play p
end
)",
                                 "inline");
    const auto x = renderRecipe(r);
    EXPECT_EQ(x.size(), static_cast<size_t>(StepClock{120, 4, kRate}.stepToSample(16)));
    EXPECT_GT(std::abs(x.front()), 0.001);  // the E4 tail really continues at the start
    expectSeamless(x, "inline loop");
}

const std::vector<std::string> kRequired = {
    "audioBackgrond",   "audioRoadBonus",   "audioButton",      "audioTapPlay",    "audioOpenBox",
    "audioSwipeMove",   "audioSwipeUp",     "audioSwipeDown",   "audioUpSkis",     "audioCollider",
    "audioColliderDie", "audioSurprise",    "audioShowMessage", "audioRocket",     "audioCable",
    "audioTrapoline",   "audioBrokenGlass", "audioParReborn",   "audioParColSkis", "audioBonusText",
    "audioEatBonusBox", "audioPoStart",     "audioPoNear",      "audioPoFar",      "EatCoin",
    "EatItem",          "TrainHorn"};

TEST(Recipes, AllGameSoundsHaveARecipe) {
    std::set<std::string> names;
    for (const auto& r : loadRecipes(SFXSYNTH_TEST_RECIPES))
        names.insert(r.name);
    for (const auto& n : kRequired)
        EXPECT_TRUE(names.count(n)) << "missing recipe " << n;
}

TEST(Recipes, EveryRecipeRendersCleanAudio) {
    const RenderOptions opt;
    const double ceiling = dbToLinear(opt.ceilingDb);
    for (const Recipe& r : loadRecipes(SFXSYNTH_TEST_RECIPES)) {
        SCOPED_TRACE(r.name);
        const std::vector<float> x = renderRecipe(r, opt);
        ASSERT_FALSE(x.empty());
        const double seconds = static_cast<double>(x.size()) / opt.sampleRate;
        const double peak = peakOf(x);
        EXPECT_LT(peak, ceiling) << "clipping";
        EXPECT_GT(linearToDb(peak), -24.0) << "too quiet";
        EXPECT_GT(linearToDb(rmsOf(x)), -40.0) << "silent";
        double mean = 0;
        for (float s : x)
            mean += s;
        EXPECT_LT(std::abs(mean / static_cast<double>(x.size())), 2e-3) << "DC offset";
        if (r.kind == Recipe::Kind::Song && r.song.loop) {
            expectSeamless(x, r.name);
            if (r.name == "audioBackgrond") {
                EXPECT_GE(seconds, 30.0);
            }
            if (r.name == "audioRoadBonus") {
                EXPECT_GE(seconds, 8.0);
            }
        } else {
            EXPECT_EQ(x.front(), 0.0f) << "no fade in";
            EXPECT_EQ(x.back(), 0.0f) << "no fade out";
            EXPECT_LE(seconds, 3.0) << "effects are short";
        }
    }
}

}  // namespace
}  // namespace sfx

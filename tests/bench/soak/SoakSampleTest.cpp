/*
 * Tests the judge that turns a soak run's minute-by-minute samples into a list of faults, and the
 * text line made from one sample. The judging tests start from the same synthetic healthy run,
 * then alter or shorten it and look at the faults returned. Expected faults are matched by a word
 * in their text, and their number is checked as well, so a change that sets off a second,
 * unrelated fault fails the test.
 */
#include "bench/soak/SoakSample.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using soak::SoakSample;

// Sixty-one minutes of a healthy run: memory flat, runs and segments going on, live counts
// swinging with what is on the track but never climbing.
std::vector<SoakSample> HealthyRun() {
    std::vector<SoakSample> samples;
    for (int m = 0; m <= 60; ++m) {
        SoakSample s;
        s.minute = m;
        // Memory goes round 0, 300 and 600 KB above its base, which gives the judge some noise but
        // no trend.
        s.residentKb = 100 * 1024 + (m % 3) * 300;
        s.runs = 3 * m;
        s.placed = 1100 * m;
        s.retired = 1000 * m;
        // For minutes 0 to 4 this gives 0, 2, 4, 1, 3 and then repeats, so objects, for example,
        // stay between 3400 and 3440 however long the run is.
        const long swing = (m * 7) % 5;
        s.objects = 3400 + swing * 10;
        s.components = 6150 + swing * 12;
        s.pooled = 2400 + swing;
        s.routines = swing % 2;
        s.timedCalls = 10 + swing;
        s.audioSources = 10;
        s.voices = 5 + swing % 3;
        samples.push_back(s);
    }
    return samples;
}

bool Mentions(const std::vector<std::string>& faults, const std::string& word) {
    for (const std::string& f : faults)
        if (f.find(word) != std::string::npos)
            return true;
    return false;
}

struct Case {
    const char* name;
    // Each sample is changed without sight of the others, so growth has to be written as a
    // function of its minute.
    std::function<void(SoakSample&)> change;  // applied to every minute
    const char* fault;                        // a word of the expected fault; null: holds
};

TEST(SoakJudge, FindsWhatKeepsGrowingAndNothingElse) {
    // The memory cases spread their growth over the 50 minutes from 10 to 60: the 6 MB one adds
    // 3072 KB at minute 35 and 6144 KB at minute 60. Together with the 4 MB case they hold the
    // default limit between the two amounts. The step and peak cases mark the other edge: a count
    // may rise once and stay, or jump for one minute, without being a fault.
    const std::vector<Case> cases = {
        {"healthy", [](SoakSample&) {}, nullptr},
        {"memory climbs 6 MB after minute 10",
         [](SoakSample& s) { s.residentKb += s.minute > 10 ? (s.minute - 10) * 6 * 1024 / 50 : 0; },
         "resident"},
        {"memory climbs 4 MB after minute 10",
         [](SoakSample& s) { s.residentKb += s.minute > 10 ? (s.minute - 10) * 4 * 1024 / 50 : 0; },
         nullptr},
        {"start-up growth before minute 10 is not counted",
         [](SoakSample& s) {
             // The early minutes are lowered instead of the later ones raised, so memory jumps by
             // 50 MB and objects by 2000 at minute 10. A judge that looked at minute 9 or earlier
             // would report both.
             if (s.minute < 10) {
                 s.residentKb -= 50 * 1024;
                 s.objects -= 2000;
             }
         },
         nullptr},
        {"a routine left behind every other minute",
         [](SoakSample& s) { s.routines += s.minute / 2; }, "routines"},
        {"one scene object more each minute", [](SoakSample& s) { s.objects += s.minute; },
         "objects"},
        {"timed calls pile up", [](SoakSample& s) { s.timedCalls += s.minute * 3; }, "timedCalls"},
        {"audio sources never given back", [](SoakSample& s) { s.audioSources += s.minute; },
         "audioSources"},
        {"a page built once, the first time it shows, is a step, not growth",
         [](SoakSample& s) { s.objects += s.minute >= 30 ? 40 : 0; }, nullptr},
        {"a single late peak is a swing, not growth",
         [](SoakSample& s) { s.objects += s.minute == 58 ? 500 : 0; }, nullptr},
        {"runs stop ending",
         [](SoakSample& s) { s.runs = s.minute < 40 ? s.runs : 3 * 40; }, "no run"},
        {"the track stops", [](SoakSample& s) { s.retired = s.minute < 40 ? s.retired : 40000; },
         "no segment"},
    };
    for (const Case& c : cases) {
        // A fresh run for each case keeps one case's change out of the next.
        std::vector<SoakSample> samples = HealthyRun();
        for (SoakSample& s : samples)
            c.change(s);
        const auto faults = soak::JudgeSoak(samples, soak::SoakLimits{});
        if (c.fault) {
            EXPECT_TRUE(Mentions(faults, c.fault)) << c.name;
            // This can fail with no faults at all, so the message checks for an empty list before
            // it reads the first one.
            EXPECT_EQ(faults.size(), 1u) << c.name << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            // The message is built only when the expectation fails, and then the list has a first
            // element, so front() is not reached on an empty list.
            EXPECT_TRUE(faults.empty()) << c.name << ": " << faults.front();
        }
    }
}

TEST(SoakJudge, UnjudgedMemoryStillHasItsCountsJudged) {
    std::vector<SoakSample> samples = HealthyRun();
    for (SoakSample& s : samples) {
        // Adds 10 MB a minute, 600 MB by the end, far beyond what the default limits allow. Only
        // the timed calls may be reported once memory is left out of the judgement.
        s.residentKb += s.minute * 10 * 1024;
        s.timedCalls += s.minute;
    }
    soak::SoakLimits limits;
    limits.judgeResident = false;
    const auto faults = soak::JudgeSoak(samples, limits);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("timedCalls"), std::string::npos) << faults[0];
}

TEST(SoakJudge, AShortRunIsJudgedOnAllItsSettledMinutes) {
    // Five minutes from minute 1: runs end at minute 2 and not again; no third is long enough
    // to ask that of, but the whole span is.
    std::vector<SoakSample> samples = HealthyRun();
    // Keeps minutes 0 to 5, whose run counts become 1, 1, 2, 2, 2, 2. From the settle minute on,
    // the count rises once, and that is enough.
    samples.resize(6);
    for (SoakSample& s : samples)
        s.runs = s.minute < 2 ? 1 : 2;
    soak::SoakLimits limits;
    limits.settleMinute = 1;
    EXPECT_TRUE(soak::JudgeSoak(samples, limits).empty());
    // With the count held at 1 throughout, no run ends in the whole span, and this has to be the
    // only fault.
    for (SoakSample& s : samples)
        s.runs = 1;
    const auto faults = soak::JudgeSoak(samples, limits);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("no run"), std::string::npos) << faults[0];
}

TEST(SoakJudge, ARunTooShortToJudgeFails) {
    std::vector<SoakSample> samples = HealthyRun();
    samples.resize(12);  // minutes 0..11: two after the settle minute
    const auto faults = soak::JudgeSoak(samples, soak::SoakLimits{});
    // The short run gives this one fault and no verdict on growth or progress beside it.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("too few"), std::string::npos);
}

TEST(SoakJudge, MinuteLineCarriesEveryFigure) {
    SoakSample s;
    s.minute = 12;
    s.residentKb = 2048;
    s.heapKb = 1536;
    s.runs = 7;
    s.routines = 3;
    s.voices = 9;
    const std::string line = soak::FormatSample(s);
    // The padding is part of what is checked, since the columns have to line up from minute to
    // minute. Sizes are given in KB and printed in MB: 2048 becomes 2.0 and 1536 becomes 1.500.
    for (const char* part : {"minute  12", "rss     2.0 MB", "heap    1.500 MB", "runs      7", "routines 3", "voices 9"})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    s.heapKb = 0;  // an allocator without figures
    EXPECT_NE(soak::FormatSample(s).find("heap      n/a MB"), std::string::npos)
        << soak::FormatSample(s);
}

}  // namespace

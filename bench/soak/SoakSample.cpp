#include "bench/soak/SoakSample.h"

#include <algorithm>
#include <cstdio>

namespace soak {

const std::vector<LiveCount>& LiveCounts() {
    static const std::vector<LiveCount> counts = {
        {"objects", &SoakSample::objects},       {"components", &SoakSample::components},
        {"pooled", &SoakSample::pooled},         {"routines", &SoakSample::routines},
        {"timedCalls", &SoakSample::timedCalls}, {"audioSources", &SoakSample::audioSources},
        {"voices", &SoakSample::voices},
    };
    return counts;
}

std::string FormatSample(const SoakSample& s) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "minute %3d  game %8.0fs  rss %7.1f MB  runs %6ld  placed %8ld  retired %8ld",
                  s.minute, s.gameSeconds, s.residentKb / 1024.0, s.runs, s.placed, s.retired);
    std::string out = line;
    for (const LiveCount& count : LiveCounts())
        out += "  " + std::string(count.name) + " " + std::to_string(s.*count.field);
    return out;
}

namespace {

struct Range {
    long low;
    long high;
};

Range RangeOf(const std::vector<SoakSample>& samples, std::size_t from, std::size_t to,
              long SoakSample::*field) {
    Range r{samples[from].*field, samples[from].*field};
    for (std::size_t i = from; i < to; ++i) {
        r.low = std::min(r.low, samples[i].*field);
        r.high = std::max(r.high, samples[i].*field);
    }
    return r;
}

}  // namespace

std::vector<std::string> JudgeSoak(const std::vector<SoakSample>& samples,
                                   const SoakLimits& limits) {
    std::vector<std::string> faults;
    const auto settled = std::find_if(samples.begin(), samples.end(), [&](const SoakSample& s) {
        return s.minute >= limits.settleMinute;
    });
    const std::size_t first = static_cast<std::size_t>(settled - samples.begin());
    const std::size_t span = samples.size() - first;
    if (span < 3) {
        faults.push_back("too few minutes after minute " + std::to_string(limits.settleMinute) +
                         " to judge");
        return faults;
    }
    const SoakSample& start = samples[first];
    const SoakSample& end = samples.back();
    const long grown = end.residentKb - start.residentKb;
    if (grown > limits.residentGrowthKb) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "resident memory grew %.1f MB from minute %d to minute %d (limit %.1f MB)",
                      grown / 1024.0, start.minute, end.minute, limits.residentGrowthKb / 1024.0);
        faults.push_back(line);
    }
    // A count that keeps growing raises both its floor and its peak from the first third of the
    // settled minutes to the last; one that only swings with what is on the track does not.
    const std::size_t third = span / 3;
    for (const LiveCount& count : LiveCounts()) {
        const Range early = RangeOf(samples, first, first + third, count.field);
        const Range late = RangeOf(samples, samples.size() - third, samples.size(), count.field);
        if (late.low > early.low && late.high > early.high)
            faults.push_back(std::string(count.name) + " keeps growing: " +
                             std::to_string(early.low) + ".." + std::to_string(early.high) +
                             " early, " + std::to_string(late.low) + ".." +
                             std::to_string(late.high) + " late");
    }
    if (end.runs <= samples[samples.size() - 1 - third].runs)
        faults.push_back("no run ended in the last " + std::to_string(third) + " minutes");
    if (end.retired <= samples[samples.size() - 1 - third].retired)
        faults.push_back("no segment retired in the last " + std::to_string(third) + " minutes");
    return faults;
}

}  // namespace soak

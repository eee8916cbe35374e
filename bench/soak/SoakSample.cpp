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
    // No heap figure where the allocator gives none (AddressSanitizer's).
    char heap[32] = "     n/a";
    if (s.heapKb > 0)
        std::snprintf(heap, sizeof heap, "%8.3f", s.heapKb / 1024.0);
    char line[512];
    std::snprintf(line, sizeof line,
                  "minute %3d  game %8.0fs  rss %7.1f MB  heap %s MB  runs %6ld  placed %8ld  retired %8ld",
                  s.minute, s.gameSeconds, s.residentKb / 1024.0, heap, s.runs, s.placed, s.retired);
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
    if (limits.judgeResident && grown > limits.residentGrowthKb) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "resident memory grew %.1f MB from minute %d to minute %d (limit %.1f MB)",
                      grown / 1024.0, start.minute, end.minute, limits.residentGrowthKb / 1024.0);
        faults.push_back(line);
    }
    // A count that keeps growing rises from the first third of the settled minutes to the
    // middle one and again to the last, floor and peak alike. One that swings with what is on
    // the track does not, nor one that steps up once (a page built the first time it shows).
    const std::size_t third = span / 3;
    const std::size_t middle = first + third;
    const std::size_t last = samples.size() - third;
    for (const LiveCount& count : LiveCounts()) {
        const Range early = RangeOf(samples, first, middle, count.field);
        const Range mid = RangeOf(samples, middle, last, count.field);
        const Range late = RangeOf(samples, last, samples.size(), count.field);
        const bool rises = early.low < mid.low && mid.low < late.low && early.high < mid.high &&
                           mid.high < late.high;
        if (rises)
            faults.push_back(std::string(count.name) + " keeps growing: " +
                             std::to_string(early.low) + ".." + std::to_string(early.high) +
                             ", then " + std::to_string(mid.low) + ".." +
                             std::to_string(mid.high) + ", then " + std::to_string(late.low) +
                             ".." + std::to_string(late.high));
    }
    // The run must go on playing: runs ending and segments passing in the last third (in the
    // whole settled span of a short run, whose runs outlast a third of it).
    const std::size_t window = third >= 5 ? third : span - 1;
    const SoakSample& before = samples[samples.size() - 1 - window];
    if (end.runs <= before.runs)
        faults.push_back("no run ended in the last " + std::to_string(window) + " minutes");
    if (end.retired <= before.retired)
        faults.push_back("no segment retired in the last " + std::to_string(window) + " minutes");
    return faults;
}

}  // namespace soak

#pragma once

// One minute's reading of a long autoplay run, and the judgement over all of them.
#include <cstddef>
#include <string>
#include <vector>

namespace soak {

/// What a long run is watched for. Runs, placed and retired only ever grow (they show the run
/// is playing); the others are live counts that must level off.
struct SoakSample {
    int minute = 0;
    double gameSeconds = 0;
    long residentKb = 0;
    /// Bytes the allocator has handed out and not had back, in kilobytes; finer than resident
    /// memory for spotting a slow leak by eye, but swings too much to be judged.
    long heapKb = 0;
    long runs = 0;
    long placed = 0;
    long retired = 0;
    long objects = 0;
    long components = 0;
    long pooled = 0;
    long routines = 0;
    long timedCalls = 0;
    long audioSources = 0;
    long voices = 0;
};

/// The live counts by name, in the order the minute lines print them.
struct LiveCount {
    const char* name;
    long SoakSample::*field;
};
const std::vector<LiveCount>& LiveCounts();

/// One line of figures for a sample.
std::string FormatSample(const SoakSample& sample);

struct SoakLimits {
    /// Resident memory may grow this much from the settle minute to the last one.
    long residentGrowthKb = 5 * 1024;
    /// Minute from which growth counts (start-up, the pool and first caches come before it).
    int settleMinute = 10;
    /// Off where the allocator itself keeps freed memory for a while (AddressSanitizer's
    /// quarantine), so resident memory says nothing about leaks; the counts are still judged.
    bool judgeResident = true;
};

/// What went wrong over the run, one reason a line; empty when the run held.
std::vector<std::string> JudgeSoak(const std::vector<SoakSample>& samples,
                                   const SoakLimits& limits);

}  // namespace soak

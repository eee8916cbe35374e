#pragma once

#include <cstdint>

namespace engine {

/// The engine's one random source: seedable, the same sequence on every machine.
class Random {
public:
    static void InitState(std::uint64_t seed);
    /// a <= r < b; a when the range is empty.
    static int Range(int a, int b);
    /// a <= r <= b.
    static float Range(float a, float b);
    /// 0 <= r <= 1.
    static float value();
    /// Raw 32 random bits.
    static std::uint32_t NextBits();
};

}  // namespace engine

#include "engine/core/Random.h"

namespace engine {
namespace {

// PCG32 (O'Neill): small, fast and its output is fixed by the algorithm, unlike std's
// distributions, so a seed gives the same run everywhere.
struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t inc = 0xda3e39cb94b95bdbULL;

    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    void Seed(std::uint64_t seed) {
        state = 0;
        inc = (seed << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }
};

Pcg32& Generator() {
    static Pcg32 g;
    return g;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Generator().Seed(seed);
}

std::uint32_t Random::NextBits() {
    return Generator().Next();
}

int Random::Range(int a, int b) {
    if (b <= a)
        return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-shift maps 32 bits onto the span without the bias of a modulo.
    const std::uint64_t r = (static_cast<std::uint64_t>(NextBits()) * span) >> 32u;
    return static_cast<int>(a + static_cast<std::int64_t>(r));
}

float Random::value() {
    return static_cast<float>(NextBits() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

}  // namespace engine

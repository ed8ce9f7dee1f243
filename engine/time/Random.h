#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One seedable generator for the whole game. Integer ranges exclude the maximum, float ranges
// include it.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 12345) : _engine(seed) {}
    void Seed(std::uint32_t seed) { _engine.seed(seed); }
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 _engine;
};

// The current runtime's generator.
struct Random {
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

} // namespace engine

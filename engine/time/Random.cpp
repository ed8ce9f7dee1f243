/*
 * Draws ints and floats from a seeded Mersenne Twister. The static calls forward to the current
 * runtime's generator, so they need a current runtime and share its sequence.
 */
#include "engine/time/Random.h"

#include "engine/Runtime.h"

namespace engine {

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // For Range(3, 7) the span is 4, so a raw draw of 10 gives 10 % 4 = 2 and the result 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(_engine() % span);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // Dividing by the engine's largest output lets unit reach exactly 1, which is what makes the
    // maximum inclusive.
    double unit = static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

void Random::InitState(std::uint32_t seed) { Runtime::Current()->random.Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) {
    return Runtime::Current()->random.Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return Runtime::Current()->random.Range(minInclusive, maxInclusive);
}
float Random::value() { return Runtime::Current()->random.Value(); }

} // namespace engine

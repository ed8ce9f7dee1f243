/*
 * Computes volley angles into a buffer the caller owns, and turns an angle into a direction.
 */
#include "enemies/spawners/BulletPatterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bullet_patterns {

int FanAngles(float start, float end, float offset, int amount, float facing, std::span<float> out) {
    if (amount <= 0) return 0;
    // From 90 to 270 without offset, 3 shots get a step of 60: 90, 150 and 210, short of the end
    // angle.
    float step = (end - start + offset) / static_cast<float>(amount);
    int count = std::min(amount, static_cast<int>(out.size()));
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = facing * (start + static_cast<float>(i) * step);
    return count;
}

int RingAngles(int amount, std::span<float> out) {
    if (amount <= 0) return 0;
    // Whole-number division: 7 shots stand 51 degrees apart, leaving 54 between the last and the
    // first.
    int step = 360 / amount;
    int count = std::min(amount, static_cast<int>(out.size()));
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = static_cast<float>(i * step);
    return count;
}

engine::Vector2 Direction(float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    engine::Vector2 v{std::sin(radians), std::cos(radians)};
    float length = v.magnitude();
    return length > 0.00001f ? v / length : engine::Vector2{};
}

} // namespace bullet_patterns

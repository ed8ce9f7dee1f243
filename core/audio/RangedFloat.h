#pragma once

namespace engine {
template <class T> class TypeBuilder;
}

// A range a value is drawn from, both ends included.
struct RangedFloat {
    float minValue = 0.0f;
    float maxValue = 0.0f;

    // A value drawn with the game's generator.
    float Random() const;

    static void Reflect(engine::TypeBuilder<RangedFloat>& builder);
};

// The bounds of a RangedFloat field's slider in the editor; nothing at run time.
struct MinMaxRangeAttribute {
    float Min;
    float Max;

    constexpr MinMaxRangeAttribute(float min, float max) : Min(min), Max(max) {}
};

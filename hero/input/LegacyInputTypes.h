#pragma once

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

enum class Buttons { Right = 0, Left = 1, Up = 2, Down = 3, A = 4, B = 5, Fire2 = 6 };
enum class Condition { GreaterThan = 0, LessThan = 1 };
enum class Directions { Right = 1, Left = -1 };

// One named axis sampled into a button: held while the axis is past its threshold.
struct InputAxisState {
    std::string axisName;
    float offValue = 0.0f;
    Buttons button = Buttons::Right;
    Condition condition = Condition::GreaterThan;

    bool Value() const;

    static void Reflect(engine::TypeBuilder<InputAxisState>& builder);
};

struct ButtonState {
    bool value = false;
    float holdTime = 0.0f;
};

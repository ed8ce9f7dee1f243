/*
 * Gathers the references to the touch-control settings, from which ControlOptionsData builds its
 * record. It holds no save logic itself: SaveData passes the object on to SaveSystem.
 */
#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// The save bridge of the touch-control record; the control-options and touch-layout managers call
// SaveData.
class ControlOptionsController : public engine::Behaviour {
public:
    // A text reference that links no variable goes into the record as a null text.
    StringReference controlsTypeRef;
    StringReference joystickTypeRef;
    VectorReference fixedJoystickPositionRef;
    VectorReference jumpButtonPositionRef;
    VectorReference attackButtonPositionRef;
    VectorReference dashButtonPositionRef;
    VectorReference swapWeaponPositionRef;
    VectorReference skipTextPositionRef;
    VectorReference switchPositionRef;
    VectorReference dPadUpPositionRef;
    VectorReference dPadDownPositionRef;
    VectorReference dPadLeftPositionRef;
    VectorReference dPadRightPositionRef;
    // The d-pad has scales for left and right only, while all four directions have positions.
    FloatReference dPadLeftScaleRef;
    FloatReference dPadRightScaleRef;
    FloatReference attackButtonScaleRef;
    FloatReference jumpButtonScaleRef;
    FloatReference dashButtonScaleRef;
    FloatReference swapWeaponButtonScaleRef;
    FloatReference skipTextButtonScaleRef;
    FloatReference switchButtonScaleRef;

    void SaveData();

    static void Reflect(engine::TypeRegistry& registry);
};

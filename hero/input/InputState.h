#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "hero/input/LegacyInputTypes.h"

#include <functional>
#include <map>

namespace engine {
class TypeRegistry;
}

// The player's sampled buttons, how long each has been held, its facing and its body's speed.
class InputState : public engine::Behaviour {
public:
    Directions direction = Directions::Right;
    float absVelX = 0.0f;
    float absVelY = 0.0f;
    float velY = 0.0f;
    float velX = 0.0f;
    // The body's velocity, read each physics step; unset until the body is wired.
    std::function<engine::Vector2()> body2d;
    std::map<Buttons, ButtonState> buttonStates;

    void SetButtonValue(Buttons key, bool value);
    bool GetButtonValue(Buttons key) const;
    float GetButtonHoldTime(Buttons key) const;
    void ResetInputState();

    void FixedUpdate() override;
    void OnEnable() override { ResetInputState(); }
    void OnDisable() override { ResetInputState(); }

    static void Reflect(engine::TypeRegistry& registry);
};

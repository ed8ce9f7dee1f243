#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hero/input/LegacyInputTypes.h"

#include <map>

namespace engine {
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

// The player's sampled buttons, how long each has been held, its facing and its body's speed.
class InputState : public engine::Behaviour {
public:
    Directions direction = Directions::Right;
    float absVelX = 0.0f;
    float absVelY = 0.0f;
    float velY = 0.0f;
    float velX = 0.0f;
    engine::Ref<engine::Rigidbody2D> body2d; // the player's own body, taken at creation
    std::map<Buttons, ButtonState> buttonStates;

    void SetButtonValue(Buttons key, bool value);
    bool GetButtonValue(Buttons key) const;
    float GetButtonHoldTime(Buttons key) const;
    void ResetInputState();

    void Awake() override;
    void FixedUpdate() override;
    void OnEnable() override { ResetInputState(); }
    void OnDisable() override { ResetInputState(); }

    static void Reflect(engine::TypeRegistry& registry);
};

/*
 * Keeps a table of button states written through SetButtonValue, and copies the body's velocity
 * into plain fields at each physics step.
 */
#include "hero/input/InputState.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <cmath>

void InputState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<InputState, engine::Behaviour>("InputState")
        .Field("direction", &InputState::direction)
        .Method("ResetInputState", &InputState::ResetInputState);
}

void InputState::SetButtonValue(Buttons key, bool value) {
    // Call once per frame and button, since each call while held adds a frame's time. Three
    // pressed frames of 0.02 seconds give 0.04, because the first only marks the press.
    ButtonState& state = buttonStates[key];
    if (state.value && !value)
        state.holdTime = 0.0f;
    else if (state.value && value)
        state.holdTime += engine::Time::deltaTime();
    state.value = value;
}

bool InputState::GetButtonValue(Buttons key) const {
    // Uses find, so asking about a button never sampled gives false without adding an entry.
    auto it = buttonStates.find(key);
    return it != buttonStates.end() && it->second.value;
}

float InputState::GetButtonHoldTime(Buttons key) const {
    auto it = buttonStates.find(key);
    return it == buttonStates.end() ? 0.0f : it->second.holdTime;
}

// Clears speeds only; buttons and hold times stay.
void InputState::ResetInputState() { absVelX = absVelY = velX = velY = 0.0f; }

void InputState::Awake() { body2d.Reset(GetComponent<engine::Rigidbody2D>()); }

void InputState::FixedUpdate() {
    if (!body2d) return;
    engine::Vector2 velocity = body2d->velocity();
    velX = velocity.x;
    velY = velocity.y;
    absVelX = std::fabs(velX);
    absVelY = std::fabs(velY);
}

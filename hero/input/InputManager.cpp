/*
 * Copies each configured input's current value into one InputState per frame, which is also what
 * drives that state's hold times.
 */
#include "hero/input/InputManager.h"

#include "engine/reflection/TypeBuilder.h"

void InputManager::Reflect(engine::TypeRegistry& registry) {
    registry.Add<InputManager, engine::Behaviour>("InputManager")
        .Field("inputs", &InputManager::inputs)
        .Field("inputState", &InputManager::inputState);
}

void InputManager::Update() {
    InputState* state = inputState.Get();
    // With no target assigned, nothing is sampled.
    if (!state) return;
    for (const InputAxisState& input : inputs) state->SetButtonValue(input.button, input.Value());
}

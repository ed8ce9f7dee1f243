/*
 * Answers static input queries from the current InputSystem, looked up anew on each call; without
 * one, keys read as up and axes as 0. Key queries go to its devices, axis queries to its legacy
 * axis table.
 */
#include "engine/input/Input.h"

#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {

// A name may stand for several scancodes; the first one is taken.
KeyCode KeyFromName(const std::string& name) {
    auto codes = KeyScancodes(name);
    return codes.empty() ? KeyCode::None : static_cast<KeyCode>(codes.front());
}

float Input::GetAxisRaw(std::string_view axis) {
    InputSystem* input = InputSystem::Current();
    if (!input) return 0.0f;
    const LegacyAxis* found = input->legacyAxes().Find(axis);
    // The error is logged on each call, so polling a misspelled name every frame repeats it.
    if (!found) {
        Log::Error("Input axis '" + std::string(axis) + "' is not set up");
        return 0.0f;
    }
    return input->legacyAxes().Raw(*found, input->devices());
}

float Input::GetAxis(std::string_view axis) { return GetAxisRaw(axis); }

bool Input::GetKey(KeyCode key) {
    InputSystem* input = InputSystem::Current();
    return input && input->devices().Key(static_cast<int>(key));
}

bool Input::GetKeyDown(KeyCode key) {
    InputSystem* input = InputSystem::Current();
    return input && input->devices().KeyDown(static_cast<int>(key));
}

bool Input::GetKeyUp(KeyCode key) {
    InputSystem* input = InputSystem::Current();
    return input && input->devices().KeyUp(static_cast<int>(key));
}

} // namespace engine

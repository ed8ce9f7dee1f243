#pragma once

#include <string>
#include <string_view>

namespace engine {

// A keyboard key, by its position on the keyboard (SDL scancode values). Scene files name keys as
// the binding paths do: "space", "enter", "a", "leftShift".
enum class KeyCode : int { None = 0 };

KeyCode KeyFromName(const std::string& name); // None when unknown

// The older axis-and-key input, read the way game code reads it everywhere.
struct Input {
    // A named axis ("Horizontal", "Vertical", "Fire1", ...) in -1..1; an unknown name logs an
    // error and reads 0.
    static float GetAxisRaw(std::string_view axis);
    // The same value: the game reads only raw axes and wants no smoothing lag.
    static float GetAxis(std::string_view axis);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key); // pressed this frame
    static bool GetKeyUp(KeyCode key);   // released this frame
};

} // namespace engine

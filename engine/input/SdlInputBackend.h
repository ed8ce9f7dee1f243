#pragma once

#include "engine/input/DeviceEvent.h"
#include "engine/object/Callback.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Runtime;

// The real devices: SDL's keyboard, its game controllers (through SDL's controller mappings,
// opened and closed as they are plugged in and out), touch fingers, and the mouse standing in for
// a finger on desktops. Turns SDL's events into device events; quit and background go to the runtime.
class SdlInputBackend {
public:
    static constexpr int kMouseFinger = 1000;

    explicit SdlInputBackend(const std::filesystem::path& contentRoot);
    ~SdlInputBackend();
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    bool ok() const { return _ok; }
    const std::string& error() const { return _error; }

    void Poll(Runtime& runtime, std::vector<DeviceEvent>& out, const Callback<const SDL_Event&>& listeners);

private:
    void Translate(Runtime& runtime, const SDL_Event& event, std::vector<DeviceEvent>& out);
    int FingerId(std::int64_t touch, std::int64_t finger, bool release);
    Vector2 ScreenPosition(std::uint32_t windowId, float x, float y, bool normalised) const;

    bool _ok = false;
    std::string _error;
    std::map<int, _SDL_GameController*> _pads; // by joystick instance id
    std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
    bool _mouseDown = false;
};

} // namespace engine

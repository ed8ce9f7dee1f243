/*
 * Drains SDL's event queue and turns it into device events, keeping just enough state to give
 * pads, fingers and the mouse steady ids. Poll hands each event first to Translate, which appends
 * to the caller's list or, for quit and background changes, calls the runtime directly, and then
 * to the raw listeners. Touch and mouse positions both pass through ScreenPosition, so they share
 * one bottom-left coordinate system. An open controller belongs to the pad map from its added
 * event until its removed event or the destructor.
 */
#include "engine/input/SdlInputBackend.h"

#include "engine/Runtime.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

// A failed start leaves _ok false and SDL's text in _error, and the destructor then skips the
// matching SDL_QuitSubSystem.
SdlInputBackend::SdlInputBackend(const std::filesystem::path& contentRoot) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        _error = SDL_GetError();
        return;
    }
    _ok = true;
    // Mappings for pads SDL does not know yet can ship with the game.
    std::filesystem::path mappings = contentRoot / "input" / "gamecontrollerdb.txt";
    if (std::filesystem::exists(mappings)) SDL_GameControllerAddMappingsFromFile(mappings.string().c_str());
    // Pads already plugged in arrive as device-added events on the first poll.
}

SdlInputBackend::~SdlInputBackend() {
    // Pads are closed while the controller subsystem is still up, so this loop has to come before
    // the quit below.
    for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad);
    if (_ok) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void SdlInputBackend::Poll(Runtime& runtime, std::vector<DeviceEvent>& out,
                           const Callback<const SDL_Event&>& listeners) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Translating first means a listener sees the event after its device event is queued and
        // the runtime has been told.
        Translate(runtime, event, out);
        listeners.Invoke(event);
    }
}

// Gives an SDL finger a small number that it keeps until release. With fingers 0 and 1 down,
// lifting 0 frees that number, so the next finger becomes 0 while the other stays 1.
int SdlInputBackend::FingerId(std::int64_t touch, std::int64_t finger, bool release) {
    auto key = std::make_pair(touch, finger);
    auto it = _fingers.find(key);
    int id = 0;
    if (it != _fingers.end()) {
        id = it->second;
    } else {
        // The smallest free number, as touch screens number fingers.
        while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == id; }))
            ++id;
        _fingers[key] = id;
    }
    // Erased after the id is read, so the final Ended event still carries the finger's number. A
    // release for an unknown finger takes a free number and gives it back at once.
    if (release) _fingers.erase(key);
    return id;
}

// Normalised input is 0..1 across the window; otherwise x and y are already pixels. With a logical
// size of 320 by 180, a touch at (0.25, 0.25) becomes (80, 45) from the top left and is returned
// as (80, 135).
Vector2 SdlInputBackend::ScreenPosition(std::uint32_t windowId, float x, float y, bool normalised) const {
    int width = 1, height = 1;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GetMouseFocus(); // some touch drivers leave the window unset
    if (!window) window = SDL_GetKeyboardFocus();
    if (window) SDL_GetWindowSize(window, &width, &height);
    // A renderer with a logical size reports mouse positions in it already, and touches are
    // fractions of it: screen positions are then logical pixels, the ones the cameras and the
    // interface use.
    if (SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr) {
        int logicalWidth = 0, logicalHeight = 0;
        SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
        if (logicalWidth > 0 && logicalHeight > 0) {
            width = logicalWidth;
            height = logicalHeight;
        }
    }
    float px = normalised ? x * static_cast<float>(width) : x;
    float py = normalised ? y * static_cast<float>(height) : y;
    // Screen positions have their origin at the bottom left, as the cameras expect.
    return {px, static_cast<float>(height) - py};
}

void SdlInputBackend::Translate(Runtime& runtime, const SDL_Event& event, std::vector<DeviceEvent>& out) {
    switch (event.type) {
    case SDL_QUIT:
        runtime.Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        runtime.SetApplicationPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        runtime.SetApplicationPaused(false);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat would look like fresh presses of a key that is still held.
        if (event.key.repeat) break;
        out.push_back(DeviceEvent::Key(static_cast<int>(event.key.keysym.scancode), event.type == SDL_KEYDOWN));
        break;
    case SDL_CONTROLLERDEVICEADDED: {
        // In the added event `which` is a device index, valid only for opening; the instance id
        // read below is what later events carry.
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
        if (!pad) break;
        int id = static_cast<int>(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)));
        // Opening an open pad again returns the same controller with one more reference, so
        // closing it here drops just the extra one.
        if (_pads.count(id)) {
            SDL_GameControllerClose(pad); // already open: SDL reports pads present at start twice
            break;
        }
        _pads[id] = pad;
        out.push_back(DeviceEvent::Gamepad(DeviceEventKind::GamepadAdded, id));
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        // Here `which` is already the instance id, so it matches the map's key directly.
        int id = static_cast<int>(event.cdevice.which);
        if (auto it = _pads.find(id); it != _pads.end()) {
            SDL_GameControllerClose(it->second);
            _pads.erase(it);
            out.push_back(DeviceEvent::Gamepad(DeviceEventKind::GamepadRemoved, id));
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        out.push_back(DeviceEvent::Gamepad(DeviceEventKind::GamepadButton, static_cast<int>(event.cbutton.which),
                                           event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f));
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // The raw range is -32768..32767, so full negative gives slightly less than -1 and needs
        // the clamp.
        float value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
        // SDL's stick Y grows downwards; ours grows upwards.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
            value = -value;
        out.push_back(DeviceEvent::Gamepad(DeviceEventKind::GamepadAxis, static_cast<int>(event.caxis.which),
                                           event.caxis.axis, value));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        bool up = event.type == SDL_FINGERUP;
        TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : up                         ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
        out.push_back(
            DeviceEvent::Touch(FingerId(event.tfinger.touchId, event.tfinger.fingerId, up), phase,
                               ScreenPosition(event.tfinger.windowID, event.tfinger.x, event.tfinger.y, true)));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL also reports touches as mouse clicks; those already came in as fingers.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        // Set after the filter above, so clicks SDL makes from touches can't start a mouse drag.
        _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        out.push_back(DeviceEvent::Touch(kMouseFinger, _mouseDown ? TouchPhase::Began : TouchPhase::Ended,
                                         ScreenPosition(event.button.windowID, static_cast<float>(event.button.x),
                                                        static_cast<float>(event.button.y), false)));
        break;
    }
    case SDL_MOUSEMOTION:
        // A hovering mouse has no finger equivalent, so motion counts only between the left
        // button's press and release.
        if (!_mouseDown || event.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(DeviceEvent::Touch(kMouseFinger, TouchPhase::Moved,
                                         ScreenPosition(event.motion.windowID, static_cast<float>(event.motion.x),
                                                        static_cast<float>(event.motion.y), false)));
        break;
    default:
        break;
    }
}

} // namespace engine

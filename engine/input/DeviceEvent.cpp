/*
 * Builds device events and turns them to and from JSON, so input can be stored as text and read
 * back. The static makers fill an event for one kind. ToJson writes the fields that kind uses, and
 * FromJson begins with a default event and fills in what the JSON holds, so a field left out comes
 * back as its default. Both directions share the same name tables. Reading is strict: an unknown
 * kind, an unknown key or a control out of range ends it with an error text.
 */
#include "engine/input/DeviceEvent.h"
#include "engine/input/InputDevices.h"
#include "engine/reflection/JsonParse.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace engine {

namespace {
// A kind missing from this table would be written without "kind", which FromJson refuses, so a new
// kind needs a row here and a larger array size.
constexpr std::array<std::pair<DeviceEventKind, const char*>, 6> kKinds{{
    {DeviceEventKind::Key, "key"},
    {DeviceEventKind::GamepadAdded, "padAdded"},
    {DeviceEventKind::GamepadRemoved, "padRemoved"},
    {DeviceEventKind::GamepadButton, "padButton"},
    {DeviceEventKind::GamepadAxis, "padAxis"},
    {DeviceEventKind::Touch, "touch"},
}};
// Indexed by the numeric value of TouchPhase, so the order must match the enum: "ended" at index 2
// is TouchPhase::Ended. Swapped entries would turn one phase into another without an error.
constexpr std::array<const char*, 4> kPhases{"began", "moved", "ended", "canceled"};
} // namespace

DeviceEvent DeviceEvent::Key(int scancode, bool down) {
    DeviceEvent event;
    event.kind = DeviceEventKind::Key;
    event.control = scancode;
    event.value = down ? 1.0f : 0.0f;
    return event;
}

DeviceEvent DeviceEvent::Gamepad(DeviceEventKind kind, int pad, int control, float value) {
    DeviceEvent event;
    event.kind = kind;
    event.device = pad;
    event.control = control;
    event.value = value;
    return event;
}

DeviceEvent DeviceEvent::Touch(int finger, TouchPhase phase, Vector2 position) {
    DeviceEvent event;
    event.kind = DeviceEventKind::Touch;
    event.device = finger;
    event.phase = phase;
    event.position = position;
    return event;
}

nlohmann::json ToJson(const DeviceEvent& event) {
    nlohmann::json json;
    for (const auto& [kind, name] : kKinds) {
        if (kind == event.kind) json["kind"] = name;
    }
    json["device"] = event.device;
    // Pad added and removed carry nothing but the device id, so they fall to the default case.
    switch (event.kind) {
    case DeviceEventKind::Key:
    case DeviceEventKind::GamepadButton:
    case DeviceEventKind::GamepadAxis:
        json["control"] = event.control;
        json["value"] = event.value;
        break;
    case DeviceEventKind::Touch:
        json["phase"] = kPhases[static_cast<std::size_t>(event.phase)];
        json["position"] = {event.position.x, event.position.y};
        break;
    default:
        break;
    }
    return json;
}

// On false the event may already hold some fields of the rejected entry, so use it only after
// true.
bool FromJson(const nlohmann::json& json, DeviceEvent& event, std::string& error) {
    event = DeviceEvent{};
    if (!json.is_object() || !json.contains("kind") || !json["kind"].is_string()) {
        error = "a device event needs a \"kind\" string";
        return false;
    }
    std::string kindName = json["kind"].get<std::string>();
    bool known = false;
    for (const auto& [kind, name] : kKinds) {
        if (kindName == name) {
            event.kind = kind;
            known = true;
        }
    }
    if (!known) {
        error = "unknown device event kind '" + kindName + "'";
        return false;
    }
    // A misspelt name fails here instead of leaving its field at the default unnoticed. The list
    // is the same for every kind.
    for (const auto& [key, value] : json.items()) {
        if (key != "kind" && key != "device" && key != "control" && key != "value" && key != "phase" &&
            key != "position") {
            error = "unknown key \"" + key + "\"";
            return false;
        }
    }
    // An absent key leaves the default and counts as success. The range is tested as long long
    // before narrowing to int, so 4294967296 is refused rather than cut down to 0.
    auto integer = [&](const char* key, int& out, long long below) {
        if (!json.contains(key)) return true;
        if (!json[key].is_number_integer() || json[key].get<long long>() < 0 || json[key].get<long long>() >= below) {
            error = std::string("\"") + key + "\" must be a whole number from 0 to " + std::to_string(below - 1);
            return false;
        }
        out = json[key].get<int>();
        return true;
    };
    // Keys are scancodes, pads have their buttons and axes; devices and fingers are ids.
    long long controls = event.kind == DeviceEventKind::Key             ? InputDevices::kKeys
                         : event.kind == DeviceEventKind::GamepadButton ? GamepadState::kButtons
                         : event.kind == DeviceEventKind::GamepadAxis   ? GamepadState::kAxes
                                                                        : 1;
    // The limits are exclusive: a key event accepts controls 0 to 511, a pad button 0 to 20 and a
    // pad axis 0 to 5. The other kinds get the limit 1, so only 0 passes.
    if (!integer("device", event.device, 0x7fffffffLL) || !integer("control", event.control, controls)) return false;
    if (json.contains("value")) {
        if (!IsFloat(json["value"])) {
            error = "\"value\" must be a number";
            return false;
        }
        event.value = json["value"].get<float>();
    }
    if (event.kind == DeviceEventKind::Touch) {
        // json.value throws when the key exists with a type it cannot convert, so a phase that is
        // not a string has to be turned away first. A missing phase reads as "began".
        if (json.contains("phase") && !json["phase"].is_string()) {
            error = "\"phase\" must be a text";
            return false;
        }
        std::string phase = json.value("phase", std::string("began"));
        bool phaseKnown = false;
        for (std::size_t i = 0; i < kPhases.size(); ++i) {
            if (phase == kPhases[i]) {
                event.phase = static_cast<TouchPhase>(i);
                phaseKnown = true;
            }
        }
        if (!phaseKnown) {
            error = "unknown touch phase '" + phase + "'";
            return false;
        }
        // A missing position stands for [0, 0].
        const auto& position = json.contains("position") ? json["position"] : nlohmann::json::array({0, 0});
        if (!position.is_array() || position.size() != 2 || !IsFloat(position[0]) || !IsFloat(position[1])) {
            error = "\"position\" must be [x, y]";
            return false;
        }
        event.position = {position[0].get<float>(), position[1].get<float>()};
    }
    return true;
}

} // namespace engine

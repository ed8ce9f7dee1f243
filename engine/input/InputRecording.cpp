/*
 * Keeps a run as a frame count, a usual frame delta and a sparse list of the frames that need more
 * than that, and saves, checks and replays it. Append fills the list frame by frame; Save and Load
 * pass it through ToJson and FromJson. Lookups by frame use binary search, so entries must stay in
 * rising index order, which Append gets by counting and FromJson enforces. The Align calls bring
 * the runtime to a repeatable start, and each Step then queues one frame's events and runs that
 * frame with its recorded delta.
 */
#include "engine/input/InputRecording.h"
#include "engine/reflection/JsonParse.h"

#include "engine/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/StorageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// The first frame's delta becomes the usual one, and a frame is stored only if it has events or
// another delta. With deltas 0.02, 0.02, 0.05 and no events, frames holds one entry, index 2 with
// 0.05, while frameCount is 3.
void InputRecording::Append(float delta, const std::vector<DeviceEvent>& events) {
    if (frameCount == 0) frameDelta = delta;
    // frameCount is still the index of the current frame here, so the increment has to come last.
    // The comparison is exact, so even a tiny change in delta is kept.
    if (!events.empty() || delta != frameDelta) frames.push_back({frameCount, delta, events});
    ++frameCount;
}

// The search finds the first entry whose index is not below the frame, which may belong to a later
// frame, hence the equality test. With entries at 2 and 7, frame 5 lands on 7 and gets frameDelta.
float InputRecording::DeltaOf(std::uint64_t frame) const {
    auto it = std::lower_bound(frames.begin(), frames.end(), frame,
                               [](const Frame& f, std::uint64_t index) { return f.index < index; });
    return it != frames.end() && it->index == frame ? it->delta : frameDelta;
}

// Null means the frame has no entry; a frame stored only for its delta gives an empty list
// instead. The pointer reaches into frames, so a later Append may invalidate it.
const std::vector<DeviceEvent>* InputRecording::EventsOf(std::uint64_t frame) const {
    auto it = std::lower_bound(frames.begin(), frames.end(), frame,
                               [](const Frame& f, std::uint64_t index) { return f.index < index; });
    return it != frames.end() && it->index == frame ? &it->events : nullptr;
}

nlohmann::json InputRecording::ToJson() const {
    nlohmann::json json;
    json["version"] = kVersion;
    json["scene"] = scene;
    json["seed"] = seed;
    json["frameDelta"] = frameDelta;
    json["frameCount"] = frameCount;
    json["frames"] = nlohmann::json::array();
    for (const Frame& frame : frames) {
        nlohmann::json entry{{"frame", frame.index}, {"delta", frame.delta}, {"events", nlohmann::json::array()}};
        // The member ToJson hides the free function of the same name, so the call needs the
        // engine:: qualifier.
        for (const DeviceEvent& event : frame.events) entry["events"].push_back(engine::ToJson(event));
        json["frames"].push_back(std::move(entry));
    }
    return json;
}

// Stops at the first error and names its JSON path, such as "/frames/3/delta". The output is reset
// first and filled as reading goes on, so after false it may hold part of a recording.
bool InputRecording::FromJson(const nlohmann::json& json, InputRecording& out, std::string& error) {
    out = InputRecording{};
    auto fail = [&](const std::string& where, const std::string& what) {
        error = where + ": " + what;
        return false;
    };
    if (!json.is_object()) return fail("/", "a recording is an object");
    // Every key is checked: a misspelt one would be ignored and replay something else.
    auto unknownKey = [](const nlohmann::json& object, std::initializer_list<const char*> keys) -> std::string {
        for (const auto& item : object.items()) {
            const std::string& key = item.key();
            if (std::none_of(keys.begin(), keys.end(), [&key](const char* known) { return key == known; })) return key;
        }
        return std::string();
    };
    if (std::string key = unknownKey(json, {"version", "scene", "seed", "frameDelta", "frameCount", "frames"});
        !key.empty())
        return fail("/" + key, "unknown key");
    if (!json.contains("version") || !json["version"].is_number_integer() ||
        json["version"].get<long long>() != kVersion)
        return fail("/version", "unsupported version");
    if (json.contains("scene") && !json["scene"].is_string()) return fail("/scene", "expected a string");
    out.scene = json.value("scene", std::string());
    // The JSON parser marks only integers without a minus sign as unsigned, so -1 and 2.0 are
    // refused here and for the frame numbers below. A missing seed reads as 12345.
    if (json.contains("seed") && !json["seed"].is_number_unsigned()) return fail("/seed", "expected a whole number");
    out.seed = json.value("seed", 12345u);
    auto seconds = [](const nlohmann::json& value) {
        return value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= kMaxFrameDelta;
    };
    // A single frame may have a delta of 0, but the usual delta must also reach kMinFrameDelta.
    if (!json.contains("frameDelta") || !seconds(json["frameDelta"]) ||
        json["frameDelta"].get<double>() < kMinFrameDelta) {
        return fail("/frameDelta", "expected a number of seconds from 0.0001 to " + std::to_string(kMaxFrameDelta));
    }
    out.frameDelta = json["frameDelta"].get<float>();
    if (!json.contains("frameCount") || !json["frameCount"].is_number_unsigned()) {
        return fail("/frameCount", "expected a whole number");
    }
    out.frameCount = json["frameCount"].get<std::uint64_t>();
    if (out.frameCount > kMaxFrameCount) {
        return fail("/frameCount", "more than " + std::to_string(kMaxFrameCount) + " frames");
    }
    if (!json.contains("frames") || !json["frames"].is_array()) return fail("/frames", "expected an array");
    std::vector<int> pads; // connected at this point of the replay
    for (std::size_t i = 0; i < json["frames"].size(); ++i) {
        const auto& entry = json["frames"][i];
        std::string where = "/frames/" + std::to_string(i);
        if (!entry.is_object() || !entry.contains("frame") || !entry["frame"].is_number_unsigned()) {
            return fail(where, "a frame needs its \"frame\" index");
        }
        if (std::string key = unknownKey(entry, {"frame", "delta", "events"}); !key.empty())
            return fail(where + "/" + key, "unknown key");
        Frame frame;
        frame.index = entry["frame"].get<std::uint64_t>();
        // Strictly rising indices keep the binary searches valid and rule out two entries for one
        // frame. With frameCount 10, the indices 2, 5, 9 pass, while a second 2 or an index of 10
        // fails.
        if (frame.index >= out.frameCount || (!out.frames.empty() && frame.index <= out.frames.back().index)) {
            return fail(where + "/frame", "frame indices must rise and stay below frameCount");
        }
        frame.delta = out.frameDelta;
        if (entry.contains("delta")) {
            if (!seconds(entry["delta"])) {
                return fail(where + "/delta", "expected a number of seconds up to " + std::to_string(kMaxFrameDelta));
            }
            frame.delta = entry["delta"].get<float>();
        }
        const auto& events = entry.contains("events") ? entry["events"] : nlohmann::json::array();
        if (!events.is_array()) return fail(where + "/events", "expected an array");
        for (std::size_t e = 0; e < events.size(); ++e) {
            DeviceEvent event;
            std::string eventError;
            if (!engine::FromJson(events[e], event, eventError)) {
                return fail(where + "/events/" + std::to_string(e), eventError);
            }
            // A pad's buttons and sticks move only while it is connected.
            const bool padKnown = std::find(pads.begin(), pads.end(), event.device) != pads.end();
            // The list lasts across frames, so a pad added in frame 3 may press buttons in frame 4
            // until its padRemoved. Adding a pad twice keeps one entry, and removing an unknown
            // one changes nothing.
            if (event.kind == DeviceEventKind::GamepadAdded && !padKnown) pads.push_back(event.device);
            if (event.kind == DeviceEventKind::GamepadRemoved) std::erase(pads, event.device);
            if ((event.kind == DeviceEventKind::GamepadButton || event.kind == DeviceEventKind::GamepadAxis) &&
                !padKnown)
                return fail(where + "/events/" + std::to_string(e),
                            "pad " + std::to_string(event.device) + " is not connected (no padAdded before)");
            frame.events.push_back(event);
        }
        out.frames.push_back(std::move(frame));
    }
    return true;
}

bool InputRecording::Save(const std::filesystem::path& file, std::string& error) const {
    // Whole or not at all: a full disk must not leave an empty recording behind a claim of success.
    std::string why;
    if (StorageFile::Write(file, ToJson().dump(1) + "\n", why)) return true;
    error = "cannot write '" + file.string() + "': " + why;
    return false;
}

bool InputRecording::Load(const std::filesystem::path& file, InputRecording& out, std::string& error) {
    nlohmann::json json;
    bool missing = false;
    if (!ParseJsonFile(file, file.string(), json, error, missing)) {
        if (missing) error = "recording '" + file.string() + "' not found";
        return false;
    }
    // A file that parses but breaks a rule gets its name put before the JSON path, as in
    // "run.json: /version: unsupported version".
    if (!FromJson(json, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

// Random state and leftover fixed-step time carry over from whatever ran before. Left alone, they
// could give the same events other random numbers or put fixed steps on other frames.
void InputReplay::AlignStart(Runtime& runtime, std::uint32_t seed) {
    runtime.random.Seed(seed);
    runtime.time.fixedAccumulator = 0.0;
}

void InputReplay::AlignSceneStart(Runtime& runtime, std::uint32_t seed) {
    AlignStart(runtime, seed);
    runtime.time.RestartGameClock();
}

// False means the recording had already ended and no frame was run.
bool InputReplay::Step(Runtime& runtime) {
    if (finished()) return false;
    auto* input = runtime.GetModule<InputSystem>();
    // _next is the first entry not yet replayed. Because indices rise, comparing that one entry
    // with the current frame is enough.
    if (_next < _recording.frames.size() && _recording.frames[_next].index == _frame) {
        if (input) {
            for (const DeviceEvent& event : _recording.frames[_next].events) input->Queue(event);
        }
        // Moves on even without an input system; otherwise _next would stay on a passed index and
        // no later entry could match.
        ++_next;
    }
    // The events are queued by now, so they are waiting when their frame runs. DeltaOf needs the
    // index of this frame, so the counter moves afterwards.
    runtime.Frame(_recording.DeltaOf(_frame));
    ++_frame;
    return true;
}

} // namespace engine

#pragma once

#include "engine/input/DeviceEvent.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Runtime;

// The device events of a run, frame by frame, with each frame's real delta, so that the run can
// be played again exactly. Only frames with events or an unusual delta are stored.
struct InputRecording {
    static constexpr int kVersion = 1;
    // Bounds that keep a hostile file from running for ever: over four hours at 60 frames a second,
    // and no frame longer than a minute.
    static constexpr std::uint64_t kMaxFrameCount = 1000000;
    static constexpr double kMaxFrameDelta = 60.0;
    // A frame of no time (or of a denormal one) runs nothing: the shortest is a tenth of a millisecond.
    static constexpr double kMinFrameDelta = 1e-4;

    struct Frame {
        std::uint64_t index = 0;
        float delta = 0.0f;
        std::vector<DeviceEvent> events;
    };

    std::string scene; // the scene the run started in, when known
    std::uint32_t seed = 12345;
    float frameDelta = 1.0f / 60.0f;
    std::uint64_t frameCount = 0;
    std::vector<Frame> frames; // in frame order

    // Called once per frame while recording.
    void Append(float delta, const std::vector<DeviceEvent>& events);
    float DeltaOf(std::uint64_t frame) const;
    const std::vector<DeviceEvent>* EventsOf(std::uint64_t frame) const;

    nlohmann::json ToJson() const;
    static bool FromJson(const nlohmann::json& json, InputRecording& out, std::string& error);
    bool Save(const std::filesystem::path& file, std::string& error) const;
    static bool Load(const std::filesystem::path& file, InputRecording& out, std::string& error);
};

// Feeds a recording into a headless runtime, one recorded frame per call.
class InputReplay {
public:
    explicit InputReplay(const InputRecording& recording) : _recording(recording) {}
    // Where a recording made mid-run starts: the random generator seeded with the recording's seed
    // and the physics steps in phase with the frames, so a replay meets the run it was made in.
    static void AlignStart(Runtime& runtime, std::uint32_t seed);
    // Where a scene that a run is recorded or replayed in starts, called before its objects wake:
    // the same seed, physics phase and game clock as a freshly started runtime, so nothing the
    // scene does depends on what ran before it.
    static void AlignSceneStart(Runtime& runtime, std::uint32_t seed);
    // Queues the next frame's events and runs that frame; false once every frame has run.
    bool Step(Runtime& runtime);
    std::uint64_t frame() const { return _frame; }
    bool finished() const { return _frame >= _recording.frameCount; }

private:
    const InputRecording& _recording;
    std::uint64_t _frame = 0;
    std::size_t _next = 0;
};

} // namespace engine

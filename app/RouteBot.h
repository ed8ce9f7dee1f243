#pragma once

#include "engine/math/Vector2.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Runtime;
struct InputRecording;
} // namespace engine

// One point of a level's route: where the hero goes next and what it does on arrival.
struct RouteStep {
    enum class Action { Run, Jump, AirJump, Wait, Up, Switch, Throw, Fight, Dash, End, Break };
    Action action = Action::Run;
    int frames = 0; // how long a jump is held or a wait lasts; 0: the action's default
    engine::Vector2 at{};
    std::string text; // as written in the map, for messages
};

// Plays a level headless along its route, steering the hero with key presses from where it really
// is, and records those presses; the recording then replays the same run without the bot.
class RouteBot {
public:
    RouteBot(engine::Runtime& runtime, std::vector<RouteStep> steps);

    // Where a level's recording starts: after the level's first frame, with the random generator
    // seeded and the physics steps in phase with the frames, so that a replay in a runtime that
    // has run other scenes before (the tour) meets the same level the bot met.
    static void AlignStart(engine::Runtime& runtime, std::uint32_t seed);

    // Where a run ends: every key still held (held[i] for keyNames[i]) is let go and one frame runs,
    // so the recording leaves no key down for whatever follows it.
    static void LetGoOfKeys(engine::Runtime& runtime, std::span<const char* const> keyNames,
                            std::span<const bool> held);

    // Runs the level until its finale has been reached (true) or the hero is stuck (false, said
    // why in error). The level must have run its first frame; the bot aligns the start, and the
    // recording (of `scene`) holds every frame after that.
    bool Run(const std::string& scene, engine::InputRecording& recording, std::string& error);

    // The "Route" object layer of a map: its objects in order, each named for its action
    // ("jump", "jump 12", "airjump", "wait 40", "up", "switch", "throw", "attack", "fight", "dash",
    // "end", "break"; an empty name or "run" only goes there). Map pixels become world units as the importer
    // places them.
    static bool LoadMapRoute(const std::filesystem::path& map, std::vector<RouteStep>& steps, std::string& error);
    static bool ParseAction(const std::string& text, RouteStep& step, std::string& error);

    static constexpr int kSettleFrames = 30; // the hero lands before the first press
    static constexpr int kStuckFrames = 900; // no step done in this long: the route is wrong
    static constexpr float kReach = 3.0f;    // how near a point counts as there

private:
    static bool ReadPoints(float heightPx, const nlohmann::json& objects, const std::filesystem::path& map,
                           std::vector<RouteStep>& steps, std::string& error);

    engine::Runtime& _runtime;
    std::vector<RouteStep> _steps;
};

#pragma once

#include <cstdint>
#include <string>

namespace engine {
class InputRecording;
class Runtime;
} // namespace engine

// Fights a boss arena with a simple fighter's rules and records the keys it pressed, so that the
// fight replays exactly: it walks up to the boss, strikes it (jumping at one that hangs in the
// air), steps out from under a flying one and off the burning floor, and stops once the defeat
// card has gone (the arena's level end).
class BossFightBot {
public:
    explicit BossFightBot(engine::Runtime& runtime) : _runtime(runtime) {}

    // From the arena's first frame on; false (said why in `error`) when no level end came in time.
    // The recording holds the run either way.
    bool Run(const std::string& scene, engine::InputRecording& recording, std::string& error,
             float maxSeconds = 240.0f);

    enum Key { kLeft, kRight, kJump, kAttack, kKeys };
    // The keys to hold on this frame of the fight.
    static void Decide(engine::Runtime& runtime, std::uint64_t frame, bool (&keys)[kKeys]);

private:
    engine::Runtime& _runtime;
};

#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine

// Fades any source handed to it by scene responses, waking every 0.01 s of real time and stepping
// by the game's frame time (so nothing moves while the game is paused).
class VolumeFader : public engine::Behaviour {
public:
    bool keepFadingIn = false; // not read
    bool keepFadingOut = false;

    // Up to `volume` by the source's starting volume x frame time / speed per step.
    void FadeInAudio(engine::AudioSource* source, float speed, float volume);
    // Down to 0 the same way, then stopped; `minVolume` is not used.
    void FadeOutAudio(engine::AudioSource* source, float speed, float minVolume);

    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float speed, float volume);
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float speed);

    engine::WaitForSecondsRealtime _stepWait{0.01f};
};

#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// One beam of a laser row; its animation calls these at its sound and at its end.
class LazerZap : public engine::Behaviour {
public:
    SimpleAudioEvent* lazerSound = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Event<> lazerZapEnd;

    void PlayLazerAnimationSound();
    void LazerAnimationEnd() { lazerZapEnd.Invoke(); }

    static void Reflect(engine::TypeRegistry& registry);
};

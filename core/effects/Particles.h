#pragma once

#include "core/pools/IPoolable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class ParticleSystem;
class TypeRegistry;
} // namespace engine
class AudioFeedback;
class GameEvent;

// A pooled particle effect: once its system has stopped it reports the end and goes back to the
// tag pool (or its parent does).
class Particles : public engine::Behaviour, public IPoolable {
public:
    bool isPoolable = true;
    bool poolParent = false;
    engine::Ref<engine::GameObject> parentObject;
    GameEvent* OnFinishedPlayingEvent = nullptr;
    engine::Ref<AudioFeedback> audioFeedback;
    engine::Ref<engine::ParticleSystem> ps; // its own, found at creation

    void PlayParticles();
    void Poolable() override;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};

#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine
class StringVariable;

// Small relays that scene sequences are built from.

// Plays an object's "on" (AnimState 1) or "off" (AnimState 2) animation.
class ObjectSequenceController : public engine::Behaviour {
public:
    void Awake() override;
    void ExecuteSequence(const std::string& state);
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Animator> _animator;
};

// Answers once enough triggers have come in (fewer on "easy"), and at every trigger after that.
class MultipleSequenceController : public engine::Behaviour {
public:
    StringVariable* gameDifficulty = nullptr;
    int sequenceTriggersRequired = 1;
    int easyModeSequenceTriggersRequired = 1;
    engine::Event<> TriggerSequenceEvent;
    int sequenceCount = 0;

    void Start() override;
    void TriggerSequenceCount();
    static void Reflect(engine::TypeRegistry& registry);
};

// Answers every `time` seconds of game time while running; pausing keeps the time run so far.
class TimedEventController : public engine::Behaviour {
public:
    float time = 10.0f;
    engine::Event<> DispatchCustomEvent;

    void Update() override;
    void RunTimer(bool val) { _runTimer = val; }
    static void Reflect(engine::TypeRegistry& registry);

private:
    float _timer = 0.0f;
    bool _runTimer = false;
};

// Answers a collision reported by the scene, at once or after a delay.
class CollisionTrigger : public engine::Behaviour {
public:
    bool delay = false;
    float delayTime = 1.0f;
    engine::Event<> OnCollisionEvent;

    void Start() override { _wait = delayTime; }
    void PerformCollision();
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine Delayed();
    float _wait = 1.0f;
};

#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine
class GameEvent;

// Relays that turn moments of animations into events, removals and blinks.

// The end of a vanish effect: code subscribers first, then the scene's response, then the channel.
class VanishExplosion : public engine::Behaviour {
public:
    engine::Event<> OnAnimationFinishedEvent;
    GameEvent* OnAnimationFinishedGameEvent = nullptr;
    engine::Callback<> OnAnimationFinished;

    void OnAnimationEnd();
    static void Reflect(engine::TypeRegistry& registry);
};

// The start and end of an animation, to the scene and to channels.
class AnimationEvents : public engine::Behaviour {
public:
    GameEvent* OnAnimationStartEvent = nullptr;
    GameEvent* OnAnimationEndEvent = nullptr;
    engine::Event<> OnAnimationStart;
    engine::Event<> OnAnimationEnd;

    void AnimationStart();
    void AnimationEnd();
    static void Reflect(engine::TypeRegistry& registry);
};

// Removes its object when its animation ends: deactivated, destroyed, or sent back to its pool.
class DestroyObject : public engine::Behaviour {
public:
    bool sendToPool = false;
    bool disableObject = false;
    GameEvent* DestroyOnAnimationEndEvent = nullptr;

    void DestroyOnAnimationEnd();
    static void Reflect(engine::TypeRegistry& registry);
};

// Deactivates its object when its animation ends, then answers.
class DisableObject : public engine::Behaviour {
public:
    engine::Event<> OnDisableEvent;

    void DisableOnAnimationEnd();
    static void Reflect(engine::TypeRegistry& registry);
};

// A showcase: blinks its objects off for one frame every `it_time` seconds, without end.
class Demo : public engine::Behaviour {
public:
    float it_time = 1.5f;
    std::vector<engine::Ref<engine::Transform>> eachTransforms;

    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine Blink();
};

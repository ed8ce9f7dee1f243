/*
 * Holds small behaviours that pass animation moments on to listeners or remove their object, plus
 * one that blinks a list of objects. The relay methods are registered by name and do their work
 * within the call, while the blink runs as a routine started in Start. Channels of type GameEvent
 * are optional and skipped when null.
 */
#include "world/props/AnimationRelays.h"

#include "core/events/GameEvent.h"
#include "core/pools/Pool.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

void VanishExplosion::OnAnimationEnd() {
    OnAnimationFinished.Invoke();
    OnAnimationFinishedEvent.Invoke();
    if (OnAnimationFinishedGameEvent) OnAnimationFinishedGameEvent->Raise();
}

// The scene's response runs before the channel is raised, as in AnimationEnd.
void AnimationEvents::AnimationStart() {
    OnAnimationStart.Invoke();
    if (OnAnimationStartEvent) OnAnimationStartEvent->Raise();
}

void AnimationEvents::AnimationEnd() {
    OnAnimationEnd.Invoke();
    if (OnAnimationEndEvent) OnAnimationEndEvent->Raise();
}

void DestroyObject::DestroyOnAnimationEnd() {
    // Raised before the removal, so listeners run while the object has not yet been deactivated,
    // destroyed or pooled by this method.
    if (DestroyOnAnimationEndEvent) DestroyOnAnimationEndEvent->Raise();
    // disableObject wins over sendToPool: with both set the object is only deactivated and does
    // not go to the pool.
    if (disableObject) {
        gameObject().SetActive(false);
    } else if (!sendToPool) {
        runtime().Destroy(&gameObject());
    } else if (Pool* pool = Pool::singleton.Get()) {
        // The object's tag is passed as the pool key, so it has to match the one under which the
        // pool is asked for such objects.
        pool->Add(&gameObject(), gameObject().tag());
    } else {
        // No pool in the scene: the object still has to go.
        gameObject().SetActive(false);
    }
}

void DisableObject::DisableOnAnimationEnd() {
    gameObject().SetActive(false);
    // Responses run after the deactivation, so they find this object already inactive.
    OnDisableEvent.Invoke();
}

void Demo::Start() {
    // With an empty list no routine is started, as it would loop forever with nothing to blink.
    if (!eachTransforms.empty()) StartRoutine(Blink(), "Blink");
}

engine::Routine Demo::Blink() {
    while (true) {
        for (auto& each : eachTransforms)
            if (each) each->gameObject().SetActive(false);
        // Yielding here lets one frame pass with the objects off; without it they would be
        // switched back on in the same step and no blink would show.
        co_await engine::NextFrame{};
        for (auto& each : eachTransforms)
            if (each) each->gameObject().SetActive(true);
        // The wait follows the switch back on, so with 1.5 the objects go off at once, return a
        // frame later and stay on for 1.5 seconds before the next blink.
        co_await engine::WaitForSeconds{it_time};
    }
}

// OnAnimationFinished is left out of the registration, as it is subscribed to from code.
void VanishExplosion::Reflect(engine::TypeRegistry& registry) {
    registry.Add<VanishExplosion, engine::Behaviour>("VanishExplosion")
        .Field("OnAnimationFinishedEvent", &VanishExplosion::OnAnimationFinishedEvent)
        .Field("OnAnimationFinishedGameEvent", &VanishExplosion::OnAnimationFinishedGameEvent)
        .Method("OnAnimationEnd", &VanishExplosion::OnAnimationEnd);
}

void AnimationEvents::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AnimationEvents, engine::Behaviour>("AnimationEvents")
        .Field("OnAnimationStartEvent", &AnimationEvents::OnAnimationStartEvent)
        .Field("OnAnimationEndEvent", &AnimationEvents::OnAnimationEndEvent)
        .Field("OnAnimationStart", &AnimationEvents::OnAnimationStart)
        .Field("OnAnimationEnd", &AnimationEvents::OnAnimationEnd)
        .Method("AnimationStart", &AnimationEvents::AnimationStart)
        .Method("AnimationEnd", &AnimationEvents::AnimationEnd);
}

void DestroyObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DestroyObject, engine::Behaviour>("DestroyObject")
        .Field("sendToPool", &DestroyObject::sendToPool)
        .Field("disableObject", &DestroyObject::disableObject)
        .Field("DestroyOnAnimationEndEvent", &DestroyObject::DestroyOnAnimationEndEvent)
        .Method("DestroyOnAnimationEnd", &DestroyObject::DestroyOnAnimationEnd);
}

void DisableObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DisableObject, engine::Behaviour>("DisableObject")
        .Field("OnDisableEvent", &DisableObject::OnDisableEvent)
        .Method("DisableOnAnimationEnd", &DisableObject::DisableOnAnimationEnd);
}

void Demo::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Demo, engine::Behaviour>("Demo")
        .Field("it_time", &Demo::it_time)
        .Field("eachTransforms", &Demo::eachTransforms);
}

/*
 * Four independent behaviours turn an incoming call or passing time into an animation state or an
 * event. None of them refers to another; a scene can link them through their registered methods
 * and events. The animator, the easy-mode count and the delay are prepared in Awake or Start, so
 * calls that use them belong after that.
 */
#include "world/switches/SequenceRelays.h"

#include "core/values/StringVariable.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void ObjectSequenceController::Awake() {
    _animator.Reset(GetComponent<engine::Animator>());
    // The object's own animator wins; the children are searched when it has none.
    if (!_animator) _animator.Reset(GetComponentInChildren<engine::Animator>());
}

// Text other than "on" or "off" leaves the animator as it is.
void ObjectSequenceController::ExecuteSequence(const std::string& state) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    if (state == "on") animator->SetInteger("AnimState", 1);
    if (state == "off") animator->SetInteger("AnimState", 2);
}

void MultipleSequenceController::Start() {
    // Difficulty is read once here, so changing it later does not alter the number required.
    if (gameDifficulty && gameDifficulty->Value == "easy") sequenceTriggersRequired = easyModeSequenceTriggersRequired;
}

void MultipleSequenceController::TriggerSequenceCount() {
    sequenceCount += 1;
    // With 3 required, calls 1 and 2 stay silent and calls 3 and 4 each raise the event, since the
    // count is not set back.
    if (sequenceCount >= sequenceTriggersRequired) TriggerSequenceEvent.Invoke();
}

void TimedEventController::Update() {
    if (!_runTimer) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= time) {
        // Time past the mark is dropped: with time at 10 and _timer at 10.02, the next round
        // starts from 0, not 0.02.
        _timer = 0.0f;
        DispatchCustomEvent.Invoke();
    }
}

void CollisionTrigger::PerformCollision() {
    if (delay)
        StartRoutine(Delayed(), "Delayed");
    else
        OnCollisionEvent.Invoke();
}

engine::Routine CollisionTrigger::Delayed() {
    // _wait is the copy of delayTime made in Start, so a later change to delayTime does not count.
    co_await engine::WaitForSeconds{_wait};
    OnCollisionEvent.Invoke();
}

void ObjectSequenceController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ObjectSequenceController, engine::Behaviour>("ObjectSequenceController")
        .Method("ExecuteSequence", &ObjectSequenceController::ExecuteSequence);
}

void MultipleSequenceController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<MultipleSequenceController, engine::Behaviour>("MultipleSequenceController")
        .Field("gameDifficulty", &MultipleSequenceController::gameDifficulty)
        .Field("sequenceTriggersRequired", &MultipleSequenceController::sequenceTriggersRequired)
        .Field("easyModeSequenceTriggersRequired", &MultipleSequenceController::easyModeSequenceTriggersRequired)
        .Field("TriggerSequenceEvent", &MultipleSequenceController::TriggerSequenceEvent)
        .Field("sequenceCount", &MultipleSequenceController::sequenceCount)
        .Method("TriggerSequenceCount", &MultipleSequenceController::TriggerSequenceCount);
}

// The timer begins stopped, so the scene has to call RunTimer(true) before an event can come.
void TimedEventController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TimedEventController, engine::Behaviour>("TimedEventController")
        .Field("time", &TimedEventController::time)
        .Field("DispatchCustomEvent", &TimedEventController::DispatchCustomEvent)
        .Method("RunTimer", &TimedEventController::RunTimer);
}

void CollisionTrigger::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CollisionTrigger, engine::Behaviour>("CollisionTrigger")
        .Field("delay", &CollisionTrigger::delay)
        .Field("delayTime", &CollisionTrigger::delayTime)
        .Field("OnCollisionEvent", &CollisionTrigger::OnCollisionEvent)
        .Method("PerformCollision", &CollisionTrigger::PerformCollision);
}

/*
 * Ends the level through one guarded path: the timed routine and the player's entry both call
 * Fire, and whichever comes first invokes OnLevelEnd.
 */
#include "core/flow/LevelEndTrigger.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

void LevelEndTrigger::Start() {
    if (delay > 0.0f) StartRoutine(FireAfterDelay(), "FireAfterDelay");
}

engine::Routine LevelEndTrigger::FireAfterDelay() {
    co_await engine::WaitForSeconds{delay};
    Fire();
}

void LevelEndTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::Rigidbody2D* body = other.attachedRigidbody();
    // The collider may sit on an untagged child object, so the tag of the rigidbody it is attached
    // to counts as well.
    if (other.CompareTag("Player") || (body && body->CompareTag("Player"))) Fire();
}

void LevelEndTrigger::Fire() {
    // Once a level: the hero crossing back and forth ends it one time.
    if (_fired) return;
    // Set before the event, so a response that leads back here cannot fire it twice.
    _fired = true;
    OnLevelEnd.Invoke();
}

void LevelEndTrigger::Reflect(engine::TypeRegistry& registry) {
    registry.Add<LevelEndTrigger, engine::Behaviour>("LevelEndTrigger")
        .Field("delay", &LevelEndTrigger::delay)
        .Field("OnLevelEnd", &LevelEndTrigger::OnLevelEnd);
}

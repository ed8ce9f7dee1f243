/*
 * Tests a box around the object every frame and raises an event when a collider on the player mask
 * first appears in it, with isTriggered carried between frames as the latch.
 */
#include "world/background/BackgroundTrigger.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

// The size is copied once, so changing collisionSize after Start does not alter the tested box.
void BackgroundTrigger::Start() { _collisionVector = collisionSize; }

void BackgroundTrigger::Update() {
    const engine::Vector3 at = transform().position();
    // One slot in _colliders is enough, since only zero or not zero matters here.
    const int found = engine::Physics2D::OverlapBoxNonAlloc({at.x, at.y}, _collisionVector, 0.0f, _colliders, player);
    if (found == 0) {
        // An empty box rearms the trigger, so the next entry raises the event again.
        isTriggered = false;
        return;
    }
    if (isTriggered) return;
    isTriggered = true;
    UpdateBackground.Invoke(static_cast<int>(backgroundType));
}

void BackgroundTrigger::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BackgroundTrigger, engine::Behaviour>("BackgroundTrigger")
        .Field("backgroundType", &BackgroundTrigger::backgroundType)
        .Field("player", &BackgroundTrigger::player)
        .Field("debugColor", &BackgroundTrigger::debugColor)
        .Field("collisionSize", &BackgroundTrigger::collisionSize)
        .Field("UpdateBackground", &BackgroundTrigger::UpdateBackground)
        .Field("onPlayer", &BackgroundTrigger::onPlayer)
        .Field("isTriggered", &BackgroundTrigger::isTriggered);
}

/*
 * Times a group of bouncing objects: while bouncing is allowed, each tick of the clock lets the
 * firing order choose which members to launch through ShootObject.
 */
#include "world/groups/BounceObjectController.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/groups/BounceObject.h"

void BounceObjectController::Start() {
    if (autoPlay) _canBounce = true;
}

void BounceObjectController::StopBouncing() {
    _canBounce = false;
    // Puts the order back to index 0, so the next run does not go on from the middle of the group.
    _order.index = 0;
}

void BounceObjectController::Update() {
    // The clock is asked only while bouncing is allowed, so no time adds up during a stop.
    if (!_canBounce || !_clock.Tick(firingRate, engine::Time::deltaTime())) return;
    _order.Fire(firingPattern, static_cast<int>(bounceObjects.size()), [this](int i) {
        engine::GameObject* member = bounceObjects[static_cast<std::size_t>(i)].Get();
        // A member that is gone or has no BounceObject is passed over without stopping the others.
        if (auto* bubble = member ? member->GetComponent<BounceObject>() : nullptr) bubble->ShootObject();
    });
}

void BounceObjectController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BounceObjectController, engine::Behaviour>("BounceObjectController")
        .Field("firingPattern", &BounceObjectController::firingPattern)
        .Field("firingRate", &BounceObjectController::firingRate)
        .Field("autoPlay", &BounceObjectController::autoPlay)
        .Field("bounceObjects", &BounceObjectController::bounceObjects)
        .Method("StartBouncing", &BounceObjectController::StartBouncing)
        .Method("StopBouncing", &BounceObjectController::StopBouncing);
}

/*
 * Turns two groups of rotating objects in opposite directions each time the timer passes spinTime,
 * and swaps the directions after every turn.
 */
#include "world/platforms/SpinningObjectController.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/platforms/RotatingObject.h"

namespace {
// Empty references are skipped, so a missing member does not stop the rest of its group.
void Turn(const std::vector<engine::Ref<RotatingObject>>& group, bool forward) {
    for (const auto& member : group) {
        if (!member) continue;
        if (forward)
            member->RotateForward();
        else
            member->RotateBackwards();
    }
}
} // namespace

void SpinningObjectController::Update() {
    // Stopping leaves _spinTimer and _spinDirection as they are, so a restarted cycle carries on
    // from where it paused.
    if (!_canSpin) return;
    _spinTimer += engine::Time::deltaTime();
    if (_spinTimer <= spinTime) return;
    _spinTimer = 0.0f;
    Turn(onObjects, _spinDirection == 0);
    Turn(offObjects, _spinDirection != 0);
    // Alternates between 0 and 1. With a spinTime of 2, onObjects go forward just after 2 seconds
    // and back just after 4, with offObjects doing the reverse.
    _spinDirection = 1 - _spinDirection;
}

void SpinningObjectController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SpinningObjectController, engine::Behaviour>("SpinningObjectController")
        .Field("onObjects", &SpinningObjectController::onObjects)
        .Field("offObjects", &SpinningObjectController::offObjects)
        .Field("spinTime", &SpinningObjectController::spinTime)
        .Method("StartSpinCycle", &SpinningObjectController::StartSpinCycle)
        .Method("StopSpinCycle", &SpinningObjectController::StopSpinCycle);
}

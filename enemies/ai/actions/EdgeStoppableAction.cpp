/*
 * Turns sensor reports into a stop flag owned by the derived action, and supplies the target and
 * blackboard helpers. A halt switches the brain's state and starts a timer that Update runs down.
 */
#include "enemies/ai/actions/EdgeStoppableAction.h"

#include "enemies/ai/AIBlackboard.h"
#include "enemies/ai/EnemyAIBrain.h"

void EdgeStoppableAction::StopOnGap(bool& stop, bool& onGap, bool& onWall, bool hittingGround) {
    if (!hittingGround) {
        // A repeated report while stopped must not push the re-arm time back.
        if (stop) return;
        stop = true;
        onGap = true;
        Halt(stop);
        return;
    }
    onGap = false;
    // A recorded wall keeps the action stopped until the timer expires.
    if (!onWall) stop = false;
}

void EdgeStoppableAction::StopOnWall(bool& stop, bool& onGap, bool& onWall, bool hittingWall) {
    if (hittingWall) {
        if (stop) return;
        onWall = true;
        stop = true;
        Halt(stop);
        return;
    }
    onWall = false;
    if (!onGap) stop = false;
}

void EdgeStoppableAction::Halt(bool& stop) {
    if (enemyBrain) enemyBrain->ChangeToState(enemyBrain->DefaultState.Get());
    StopAllRoutines();
    // Points into the derived action itself, so it stays valid. Halted at 10.0, the flag clears at
    // the first Update from 10.5 on.
    _reArm = &stop;
    _reArmAt = engine::Time::time() + _stepWait.seconds;
}

void EdgeStoppableAction::Update() {
    if (!_reArm || engine::Time::time() < _reArmAt) return;
    *_reArm = false;
    _reArm = nullptr;
}

engine::Vector2 EdgeStoppableAction::DirectionToTarget() const {
    engine::Transform* target = TargetTransform();
    if (!target) return {};
    engine::Vector3 delta = target->position() - transform().position();
    float length = delta.magnitude();
    // Avoids dividing by zero; otherwise a delta of (3, 4, 0) gives (0.6, 0.8).
    if (length <= 0.00001f) return {};
    return (delta / length).xy();
}

engine::Vector2 EdgeStoppableAction::PointOfInterest() const {
    return aiMovementData ? aiMovementData->PointOfInterest : engine::Vector2{};
}

void EdgeStoppableAction::SetDirection(engine::Vector2 direction) {
    if (aiMovementData) aiMovementData->Direction = direction;
}

/*
 * Throws the hero back from the opponent and holds it until it may act again. Entry starts the hit
 * animation, listens for its end, applies the impulse, turns the hero and starts a short timer.
 * Two paths lead to idle: the timer followed by ground contact in StateUpdate, or the animation's
 * end in HitEnd. A jump pad or a wall can end the state sooner. Exit removes the listener, stops
 * the timer and unlocks the facing direction.
 */
#include "hero/states/HitState.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/animation/AgentAnimation.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/detectors/JumpPadDetector.h"
#include "hero/detectors/SlopeDetector.h"
#include "hero/states/MovementData.h"

#include <cfenv>
#include <cmath>

namespace {
constexpr float kKnockBackWait = 0.2f;
}

void HitState::Awake() {
    if (!movementData) movementData = GetComponentInParent<MovementData>();
}

int HitState::KnockBackSide(engine::Vector2 offset) {
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Without an opponent the offset is zero, and this return avoids dividing by zero.
    if (length <= 1e-5f) return 0;
    // Round half to even, whatever the caller's rounding mode.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // An offset of (3, 4) has length 5 and gives 0.6, rounded to 1; (1, 2) gives about 0.45,
    // rounded to 0.
    const float side = std::nearbyint(offset.x / length);
    std::fesetround(mode);
    return static_cast<int>(side);
}

void HitState::EnterState() {
    SetAnimatorEnabled(true);
    agent->DisableFaceDirection();
    ChangeStateAnimation(AnimationType::hit);
    if (agent->animationManager) agent->animationManager->OnAnimationEnd.AddListener(this, &HitState::HitEnd);
    const engine::Vector2 input = MovementInput();
    if (input.x != 0.0f || input.y != 0.0f) {
        if (movementData) movementData->currentVelocity = {};
        SetBodyVelocity({});
    }
    engine::Transform& hero = agent->transform();
    const bool facingRight = hero.localScale().x > 0;
    const engine::Vector3 right = hero.right();
    agentDirection = engine::Vector2{right.x, right.y} * (facingRight ? -1.0f : 1.0f);

    engine::Vector2 offset;
    if (engine::GameObject* opponent = agent->opponentHit.Get()) {
        const engine::Vector3 at = hero.position();
        const engine::Vector3 from = opponent->transform().position();
        offset = {at.x - from.x, at.y - from.y};
    }
    const engine::Vector2 knock = agent->opponentKnockBackVelocity;
    // With a knock of (8, 5) on the ground, side 1 gives (8, 5), while sides 0 and -1 give (-8,
    // 5); in the air the vertical part is 0.
    const engine::Vector2 impulse{KnockBackSide(offset) == 1 ? knock.x : -knock.x, Grounded() ? knock.y : 0.0f};
    if (agent->rb2d) agent->rb2d->AddForce(impulse, engine::ForceMode2D::Impulse);

    // Face the opponent.
    const float size = std::fabs(transform().localScale().x);
    // For an unrotated hero agentDirection points backwards, so a positive x means facing left.
    // With offset.x at -2 the opponent is on the right, and the scale turns positive to face it.
    engine::Vector3 scale = hero.localScale();
    if (offset.x < 0 && agentDirection.x > 0)
        scale.x = size;
    else if (offset.x > 0 && agentDirection.x < 0)
        scale.x = -size;
    if (scale.x != hero.localScale().x) hero.SetLocalScale(scale);

    StartRoutine(SetKnockBack());
    OnHitSound.Invoke();
}

engine::Routine HitState::SetKnockBack() {
    co_await engine::WaitForSeconds{kKnockBackWait};
    knockBacked = true;
}

void HitState::StateUpdate() {
    if (agent->jumpPadDetector && agent->jumpPadDetector->onJumpPad) {
        Transition(StateType::JumpPadJump);
        return;
    }
    const bool onSlope = agent->slopeDetector && agent->slopeDetector->isOnSlope;
    const bool onOneWay = agent->groundDetector && agent->groundDetector->onOneWayPlatform;
    // Without the wait, a hero hit while standing on the ground could go idle in the first update.
    if (knockBacked && (Grounded() || onSlope || onOneWay)) {
        Transition(StateType::Idle);
        return;
    }
    if (HittingObject() && !OnPushable()) Transition(StateType::WallSlide);
}

void HitState::HitEnd() {
    if (agent->animationManager) agent->animationManager->OnAnimationEnd.RemoveListener(this, &HitState::HitEnd);
    Transition(StateType::Idle);
}

void HitState::ExitState() {
    if (agent->animationManager) agent->animationManager->OnAnimationEnd.RemoveListener(this, &HitState::HitEnd);
    agent->EnableFaceDirection();
    knockBacked = false;
    // A timer left running could set knockBacked after the exit and cut the next hit short.
    StopAllRoutines();
}

void HitState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<HitState, State>("HitState")
        .Field("agentDirection", &HitState::agentDirection)
        .Field("knockBacked", &HitState::knockBacked)
        .Field("OnHitSound", &HitState::OnHitSound)
        .Method("HitEnd", &HitState::HitEnd);
}

/*
 * Runs a boss fight as a state machine in which SetState is the one place that enters a state and
 * raises its start event. A dash is moved by Update and ends in a ground attack; a vanish passes
 * through two animation callbacks, which move the boss while it is invisible and then enter
 * queuedState. DecideNextState picks what follows an attack, from a random draw and two attack
 * counters. currentPoint ties the parts together: it is the dash target, the side the boss stands
 * on and the base for choosing the next point.
 */
#include "enemies/bosses/Boss1Controller.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/effects/TrailEffect.h"
#include "core/utils/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "world/detectors/BoxDetector.h"
#include "world/props/AnimationRelays.h"

namespace {
// Arrived when closer than 0.1.
constexpr float kArrivalSquared = 0.010000001f;
} // namespace

void Boss1Controller::Awake() {
    _transform = &transform();
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _boxDetector = GetComponent<BoxDetector>();
}

void Boss1Controller::Start() {
    // The vanish moves on through these two callbacks; with no VanishExplosion on the object,
    // nothing in this class leaves the transition state.
    if (vanishExplosionStart)
        if (auto* vanish = vanishExplosionStart->GetComponent<VanishExplosion>())
            vanish->OnAnimationFinished.Add(this, &Boss1Controller::VanishStartOnAnimationEnd);
    if (vanishExplosionEnd)
        if (auto* vanish = vanishExplosionEnd->GetComponent<VanishExplosion>())
            vanish->OnAnimationFinished.Add(this, &Boss1Controller::VanishFinishedOnAnimationEnd);
    SetState(BossStates::attackIdle);
    // Starting on the right makes the first dash go to the left point.
    currentPoint = rightPoint;
}

// Mirrors Start, so the explosion objects keep no handler bound to a destroyed controller.
void Boss1Controller::OnDestroy() {
    if (vanishExplosionStart)
        if (auto* vanish = vanishExplosionStart->GetComponent<VanishExplosion>())
            vanish->OnAnimationFinished.Remove(this, &Boss1Controller::VanishStartOnAnimationEnd);
    if (vanishExplosionEnd)
        if (auto* vanish = vanishExplosionEnd->GetComponent<VanishExplosion>())
            vanish->OnAnimationFinished.Remove(this, &Boss1Controller::VanishFinishedOnAnimationEnd);
}

void Boss1Controller::SetAnimState(int value) {
    if (animator) animator->SetInteger("AnimState", value);
}

// Entering the current state again is not filtered out: its events and counters run once more.
void Boss1Controller::SetState(BossStates state) {
    prevState = currentState;
    currentState = state;
    // Detector and sword flag are cleared on every change and set again just by the state that
    // needs them, so no exit step is required.
    if (_boxDetector) _boxDetector->SetEnabled(false);
    _isSwordAttacking = false;
    switch (state) {
    case BossStates::idle:
        SetAnimState(0);
        break;
    case BossStates::attackIdle:
        SetAnimState(idleAttackState);
        if (_boxDetector) _boxDetector->SetEnabled(true);
        break;
    case BossStates::dash:
        // Only a boss at the right point goes left; from any other point, or none, the target is
        // the right one.
        currentPoint = currentPoint == rightPoint ? leftPoint : rightPoint;
        if (currentPoint) _leg.Begin(_transform->position(), currentPoint->position());
        SetAnimState(dashState);
        _dashToPoint = true;
        OnDashStart.Invoke();
        break;
    case BossStates::groundAttack:
        SetAnimState(groundAttackState);
        OnGroundAttackStart.Invoke();
        ++groundAttackIterations;
        break;
    case BossStates::platformAttack:
        SetAnimState(platformAttackState);
        OnPlatformAttackStart.Invoke();
        // The volley state leaves by this timer: with the default of 2 the next decision falls two
        // seconds after entry. Ground and sword attacks set no timer and wait for a call to
        // DecideNextState.
        _timers.After(throwAttackExitTime, DecideAfterThrows);
        ++platformAttackIterations;
        break;
    case BossStates::swordAttack:
        SetAnimState(swordSwingState);
        _isSwordAttacking = true;
        OnSwordAttackStart.Invoke();
        break;
    case BossStates::startVanishTransition:
        if (vanishExplosionStart) vanishExplosionStart->SetActive(true);
        // Alpha zero hides the boss until VanishFinishedOnAnimationEnd restores it.
        if (_spriteRenderer) _spriteRenderer->SetColor({1, 1, 1, 0});
        OnVanishStart.Invoke();
        break;
    case BossStates::endVanishTransition:
        if (vanishExplosionEnd) vanishExplosionEnd->SetActive(true);
        OnVanishEnd.Invoke();
        break;
    }
}

// Only queues the first dash, one second ahead; until then the boss stays in its present state.
void Boss1Controller::StartStateMachine() { _timers.After(1.0f, EnterDash); }

void Boss1Controller::Update() {
    _timers.Tick(engine::Time::deltaTime(), [this](int step) {
        if (step == EnterDash) SetState(BossStates::dash);
        if (step == DecideAfterThrows) DecideNextState();
    });
    // Runs after the timers, so a dash entered by a timer already moves in the same frame. A frame
    // with no elapsed time does not step it.
    if (engine::Time::deltaTime() > 0.0f && currentState == BossStates::dash && _dashToPoint) DashStep();
}

void Boss1Controller::DashStep() {
    if (!currentPoint) return;
    engine::Vector3 at = _transform->position();
    // The target keeps the boss's own height, so the dash stays level even if the point lies
    // higher or lower.
    engine::Vector3 end{currentPoint->position().x, at.y, 0.0f};
    engine::Vector3 next = _leg.Step({at.x, at.y, 0.0f}, end, moveSpeed);
    _transform->SetPosition(next);
    if (trailEffect) trailEffect->StateUpdate();
    _newPosition = next.xy();
    // Compares squares to avoid a root: 0.2 away gives 0.04 and the dash goes on, 0.05 away gives
    // 0.0025 and it ends.
    if ((end - next).sqrMagnitude() >= kArrivalSquared) return;
    // Cleared before the event, so listeners that ask dashing() already get false.
    _dashToPoint = false;
    OnDashEnd.Invoke();
    SetState(BossStates::groundAttack);
}

void Boss1Controller::GroundSlam() { CameraNoiseShake::ShakeCamera(slamIntensity, slamFrequency, slamDuration); }

void Boss1Controller::GroundSlamEnd() {
    // Reports the side of the slam; at a raised point, or with no point, no event is raised.
    if (currentPoint && currentPoint == leftPoint)
        OnGroundAttackEnd.Invoke("left");
    else if (currentPoint && currentPoint == rightPoint)
        OnGroundAttackEnd.Invoke("right");
}

void Boss1Controller::DecideNextState() {
    // After a sword attack the choice is fixed and nothing is drawn. The state change clears the
    // flag, so the decision after that draws again.
    if (_isSwordAttacking) {
        VanishToward(BossStates::platformAttack);
        return;
    }
    _randomInt = Utils::RandomDirection();
    if (_randomInt == 0) {
        // The counters add up since their last reset and need not be consecutive. With two ground
        // attacks counted, a zero draw switches to the platform attack and restarts the count;
        // with one counted, it allows another.
        if (groundAttackIterations < 2) {
            PerformGroundAttack();
        } else {
            VanishToward(BossStates::platformAttack);
            groundAttackIterations = 0;
        }
    } else if (platformAttackIterations > 1) {
        PerformGroundAttack();
        // Resetting after the call loses nothing, as the counter rises only when the platform
        // state itself is entered.
        platformAttackIterations = 0;
    } else {
        VanishToward(BossStates::platformAttack);
    }
}

// From a ground point the attack is reached by dashing to the other side, since the dash ends in
// groundAttack. From a raised point the boss has to vanish down first.
void Boss1Controller::PerformGroundAttack() {
    if (currentPoint && (currentPoint == leftPoint || currentPoint == rightPoint))
        SetState(BossStates::dash);
    else
        VanishToward(BossStates::groundAttack);
}

void Boss1Controller::VanishToward(BossStates next) {
    // Stored before the state change, because both animation callbacks read it to choose the place
    // and the final state.
    queuedState = next;
    SetState(BossStates::startVanishTransition);
}

void Boss1Controller::PerformPlatformAttack() { VanishToward(BossStates::platformAttack); }

void Boss1Controller::PerformSwordAttack() { SetState(BossStates::swordAttack); }

void Boss1Controller::PerformThrowBullets() {
    // The second argument is the throw direction: 1 from the top left point, -1 from everywhere
    // else.
    ThrowBullets.Invoke(throwTransformPoint.Get(), currentPoint && currentPoint == topLeftPoint ? 1 : -1);
}

// Overwrites the x scale and keeps y and z; the callers pass -1 at left points and 1 at right
// points.
void Boss1Controller::Face(float x) {
    _localScaleVector = _transform->localScale();
    _localScaleVector.x = x;
    _transform->SetLocalScale(_localScaleVector);
}

void Boss1Controller::VanishStartOnAnimationEnd() {
    if (vanishExplosionStart) vanishExplosionStart->SetActive(false);
    _vanishRandomInt = Utils::RandomDirection();
    if (queuedState == BossStates::platformAttack) {
        // Raised points alternate: from top right to top left, and from anywhere else, a ground
        // point included, to top right.
        currentPoint = currentPoint == topRightPoint ? topLeftPoint : topRightPoint;
        Face(currentPoint == topLeftPoint ? -1.0f : 1.0f);
    } else if (queuedState == BossStates::groundAttack) {
        currentPoint = _vanishRandomInt == -1 ? leftPoint : rightPoint;
        Face(currentPoint == leftPoint ? -1.0f : 1.0f);
    }
    // The jump happens while the sprite is transparent. Unlike the dash it takes the point's full
    // position, height included.
    if (currentPoint) _transform->SetPosition(currentPoint->position());
    SetState(BossStates::endVanishTransition);
}

void Boss1Controller::VanishFinishedOnAnimationEnd() {
    if (vanishExplosionEnd) vanishExplosionEnd->SetActive(false);
    // Made visible before the queued state starts, so its animation and events begin with the boss
    // in view.
    if (_spriteRenderer) _spriteRenderer->SetColor({1, 1, 1, 1});
    SetState(queuedState);
}

// The point refs, timings and events are registered, while currentPoint and the attack counters
// are not, as they are run-time state. GroundSlam, PerformSwordAttack and PerformThrowBullets have
// no caller in this class and are exposed by name here.
void Boss1Controller::Reflect(engine::TypeRegistry& registry) {
    using Self = Boss1Controller;
    registry.Add<Boss1Controller, engine::Behaviour>("Boss1Controller")
        .Field("currentState", &Self::currentState)
        .Field("prevState", &Self::prevState)
        .Field("queuedState", &Self::queuedState)
        .Field("animator", &Self::animator)
        .Field("trailEffect", &Self::trailEffect)
        .Field("idleAttackState", &Self::idleAttackState)
        .Field("dashState", &Self::dashState)
        .Field("swordSwingState", &Self::swordSwingState)
        .Field("groundAttackState", &Self::groundAttackState)
        .Field("platformAttackState", &Self::platformAttackState)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("leftPoint", &Self::leftPoint)
        .Field("rightPoint", &Self::rightPoint)
        .Field("topLeftPoint", &Self::topLeftPoint)
        .Field("topRightPoint", &Self::topRightPoint)
        .Field("throwTransformPoint", &Self::throwTransformPoint)
        .Field("throwAttackExitTime", &Self::throwAttackExitTime)
        .Field("vanishExplosionStart", &Self::vanishExplosionStart)
        .Field("vanishExplosionEnd", &Self::vanishExplosionEnd)
        .Field("slamIntensity", &Self::slamIntensity)
        .Field("slamFrequency", &Self::slamFrequency)
        .Field("slamDuration", &Self::slamDuration)
        .Field("OnDashStart", &Self::OnDashStart)
        .Field("OnDashEnd", &Self::OnDashEnd)
        .Field("OnVanishStart", &Self::OnVanishStart)
        .Field("OnVanishEnd", &Self::OnVanishEnd)
        .Field("OnGroundAttackStart", &Self::OnGroundAttackStart)
        .Field("OnSwordAttackStart", &Self::OnSwordAttackStart)
        .Field("OnPlatformAttackStart", &Self::OnPlatformAttackStart)
        .Field("OnGroundAttackEnd", &Self::OnGroundAttackEnd)
        .Field("OnPlatformAttackEnd", &Self::OnPlatformAttackEnd)
        .Field("ThrowBullets", &Self::ThrowBullets)
        .Method("StartStateMachine", &Self::StartStateMachine)
        .Method("DecideNextState", &Self::DecideNextState)
        .Method("PerformPlatformAttack", &Self::PerformPlatformAttack)
        .Method("PerformSwordAttack", &Self::PerformSwordAttack)
        .Method("PerformThrowBullets", &Self::PerformThrowBullets)
        .Method("GroundSlam", &Self::GroundSlam)
        .Method("GroundSlamEnd", &Self::GroundSlamEnd)
        .Method("VanishStartOnAnimationEnd", &Self::VanishStartOnAnimationEnd)
        .Method("VanishFinishedOnAnimationEnd", &Self::VanishFinishedOnAnimationEnd);
}

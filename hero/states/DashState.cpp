/*
 * Carries the hero a set distance along its facing by writing the transform's position, with
 * gravity off. Entry fixes the target and waits; PerformDash opens the movement, called either by
 * the animation's action event or, with inline animation, by StateUpdate at a given frame. From
 * then on each update takes a kinetic or smooth step until the target is reached, a collision
 * blocks the way or the agent dies. ExitState undoes the gravity, trigger, invincibility and stomp
 * changes.
 */
#include "hero/states/DashState.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/AgentDataSO.h"
#include "core/effects/TrailEffect.h"
#include "core/pools/Pool.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/animation/AgentAnimation.h"
#include "hero/detectors/DashCollisionDetector.h"
#include "hero/detectors/StompDetector.h"
#include "hero/health/Damageable.h"

#include <algorithm>
#include <cmath>

namespace {
float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}
engine::Vector2 Position2(const engine::Transform& t) {
    const engine::Vector3 at = t.position();
    return {at.x, at.y};
}
} // namespace

// Without a collision detector the dash counts as unblocked.
bool DashState::Blocked() const { return agent->dashCollisionDetector && agent->dashCollisionDetector->IsColliding(); }

void DashState::EnterState() {
    // Saved first: every way out restores it, the early one below included.
    if (agent->rb2d) previousGravityScale = agent->rb2d->gravityScale();
    if (stompDetector) stompDetector->SetCanStomp(false);
    agent->DisableFaceDirection();
    // A dash started against an obstacle ends here, before the listener is added, gravity is
    // turned off or the dashing flag is set.
    if (Blocked()) {
        Transition(Grounded() ? StateType::Idle : StateType::Fall);
        return;
    }
    // Added before the dash animation starts below, so its action event finds the listener in
    // place. The flag records that there is one to remove.
    if (!inlineAnimation && agent->animationManager) {
        agent->animationManager->OnAnimationAction.AddListener(this, &DashState::PerformDash);
        _listening = true;
    }
    const engine::Transform& hero = agent->transform();
    // The sign of the x scale is the facing. A hero at x = 10 with a dash distance of 5 gets a
    // target of 15 facing right and 5 facing left, at the same height.
    _direction = hero.localScale().x > 0 ? 1 : -1;
    const engine::Vector2 at = Position2(hero);
    _newPosition = {at.x + agent->agentData->dashDistance * static_cast<float>(_direction), at.y};
    _startTime = engine::Time::time();
    _journeyLength = std::sqrt(SquaredDistance(at, _newPosition));
    if (!inlineAnimation) ChangeStateAnimation(AnimationType::dash);
    if (agent->rb2d) agent->rb2d->SetGravityScale(0.0f);
    SetBodyVelocity({});
    agent->SetAgentIsDashing(true);
    if (inlineAnimation) {
        animationLength = static_cast<int>(animationSprites.size());
        SetAnimatorEnabled(false);
        spriteIndex = 0.0f;
    }
    if (audioSource && dashAudioEvent) dashAudioEvent->Play(audioSource.Get());
}

void DashState::StateUpdate() {
    if (inlineAnimation && !_hasDashed) {
        const int index = static_cast<int>(std::floor(spriteIndex));
        // _hasDashed makes this fire once, although the index stays at or past the frame for the
        // rest of the dash.
        if (static_cast<int>(attackStartAndEndFrame.y) <= index) {
            _hasDashed = true;
            PerformDash();
        }
        if (spriteIndex < static_cast<float>(animationLength)) {
            DrawFrame(animationSprites, index);
            // The factor of 2 times the length plays the whole sequence in half a second at a
            // multiplier of 1, whatever its length: 6 frames run at 12 per second. Past the end
            // the last drawn frame stays.
            spriteIndex +=
                engine::Time::deltaTime() * animationSpeedMultiplier * 2.0f * static_cast<float>(animationLength);
        }
    }
    // Death and collision are checked before any movement, so neither a dead nor a blocked hero
    // takes another step.
    if (agent->AgentIsDead()) {
        Transition(StateType::Die);
        return;
    }
    if (Blocked()) {
        SetBodyVelocity({});
        if (agent->capsuleCollider) agent->capsuleCollider->SetIsTrigger(false);
        Transition(Grounded() ? StateType::Idle : StateType::Fall);
        return;
    }
    // Until PerformDash has run the hero waits in place, its velocity cleared and gravity off
    // since entry.
    if (!_performDash) return;
    if (agent->trailEffect) agent->trailEffect->StateUpdate();
    if (circleCollider) circleCollider->SetActive(true);
    if (dashType == DashType::Smooth)
        SmoothStep();
    else
        KineticStep();
}

void DashState::PerformDash() {
    _performDash = true;
    // Removed after the first call so a further action event in the same dash does not start it
    // again.
    if (_listening && agent->animationManager) {
        agent->animationManager->OnAnimationAction.RemoveListener(this, &DashState::PerformDash);
        _listening = false;
    }
    if (forceField) forceField->SetActive(true);
    if (agent->damageable) agent->damageable->SetIsInvincible(true);
    // As a trigger the capsule overlaps other colliders without being pushed back by them.
    if (agent->capsuleCollider) agent->capsuleCollider->SetIsTrigger(true);
    // The smoke is optional: an empty name, no pool or no pooled object just skips it.
    if (dashSmokePrefab.empty()) return;
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* smoke = pool ? pool->Get(dashSmokePrefab) : nullptr;
    if (!smoke) return;
    // The x scale of 1 or -1 mirrors the smoke to match the dash.
    smoke->transform().SetLocalScale({static_cast<float>(_direction), 1.0f, 0.0f});
    if (dashSmokePoint) smoke->transform().SetPosition(dashSmokePoint->position());
    smoke->SetActive(true);
}

void DashState::EndDash() { Transition(agent->AgentIsDead() ? StateType::Die : StateType::Idle); }

void DashState::KineticStep() {
    engine::Transform& hero = agent->transform();
    const engine::Vector2 at = Position2(hero);
    const float step = dashSpeed * engine::Time::deltaTime();
    const float distance = std::sqrt(SquaredDistance(at, _newPosition));
    // The last step lands on the target instead of overshooting. With a step of 0.2 and 0.5 left,
    // the remainder goes 0.3, 0.1, 0. The zero test also keeps the division away from a zero
    // distance.
    const engine::Vector2 next =
        distance <= step || distance == 0.0f ? _newPosition : at + (_newPosition - at) * (step / distance);
    hero.SetPosition({next.x, next.y, 0.0f});
    if (SquaredDistance(next, _newPosition) < 1e-6f) EndDash();
}

void DashState::SmoothStep() {
    engine::Transform& hero = agent->transform();
    const engine::Vector2 at = Position2(hero);
    // Time runs from EnterState, not from PerformDash, so any wait for the action event already
    // counts. The speed comes from the agent's data here, while KineticStep uses the state's own
    // dashSpeed.
    const float covered = (engine::Time::time() - _startTime) * agent->agentData->dashSpeed;
    // A dash of no length has arrived at once.
    const float fraction = _journeyLength > 0.0f ? std::clamp(covered / _journeyLength, 0.0f, 1.0f) : 1.0f;
    // The fraction applies to what is left, not to the whole journey. With a length of 4, a speed
    // of 10 and 0.1 s gone it is 0.25, a quarter of the remaining way; at 0.4 s it is 1 and the
    // hero is on the target.
    const engine::Vector2 next = at + (_newPosition - at) * fraction;
    hero.SetPosition({next.x, next.y, 0.0f});
    // The threshold is a squared distance, so the dash ends within 0.1 units of the target.
    if (SquaredDistance(next, _newPosition) < 0.01f) EndDash();
}

// Also has to suit a dash that never started moving, so it resets everything without asking how
// far the dash got.
void DashState::ExitState() {
    _startTime = 0.0f;
    _performDash = false;
    _hasDashed = false;
    if (forceField) forceField->SetActive(false);
    if (circleCollider) circleCollider->SetActive(false);
    agent->SetAgentIsDashing(false);
    if (agent->damageable) agent->damageable->SetIsInvincible(false);
    if (agent->rb2d) agent->rb2d->SetGravityScale(previousGravityScale);
    if (agent->capsuleCollider) agent->capsuleCollider->SetIsTrigger(false);
    SetAnimatorEnabled(true);
    agent->EnableFaceDirection();
    if (!inlineAnimation && agent->animationManager) agent->animationManager->ResetEvents();
    _listening = false;
    if (stompDetector) stompDetector->SetCanStomp(true);
}

void DashState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DashState, State>("DashState")
        .Field("IdleState", &DashState::IdleState)
        .Field("stompDetector", &DashState::stompDetector)
        .Field("dashType", &DashState::dashType)
        .Field("dashSpeed", &DashState::dashSpeed)
        .Field("audioSource", &DashState::audioSource)
        .Field("dashAudioEvent", &DashState::dashAudioEvent)
        .Field("dashSmokePrefab", &DashState::dashSmokePrefab)
        .Field("dashSmokePoint", &DashState::dashSmokePoint)
        .Field("circleCollider", &DashState::circleCollider)
        .Field("forceField", &DashState::forceField)
        .Method("PerformDash", &DashState::PerformDash);
}

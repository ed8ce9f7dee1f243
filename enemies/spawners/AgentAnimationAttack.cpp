/*
 * Runs two separate parts of an attack: the damage and the signals. Update refreshes the facing
 * and cast origin, counts out delayed end events and steps the sprite list; FixedUpdate uses that
 * facing and origin to cast and deal damage, but only between DoAttack and StopAttack. The sprite
 * playback raises events and does not open the hit window itself, so something must call DoAttack
 * for damage to land.
 */
#include "enemies/spawners/AgentAnimationAttack.h"

#include "core/data/EnemyDataSO.h"
#include "core/interfaces/FindOnTouched.h"
#include "core/interfaces/IHittable.h"
#include "core/values/StringVariable.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <cmath>

namespace {
const std::string kAnimState = "AnimState";
} // namespace

void AgentAnimationAttack::Awake() {
    _transform = &transform();
    // _animator is the one on this object and takes the delay state; the separate public animator
    // plays the attack and is switched off during sprite playback.
    _animator = GetComponent<engine::Animator>();
}

void AgentAnimationAttack::Start() {
    engine::Vector3 at = transform().position();
    _hitPosition = {at.x, at.y + hitYPosition, 0.0f};
    // Counted once here, so the list must not shrink afterwards: playback indexes it up to this
    // length.
    if (inlineAnimation) _animationLength = static_cast<int>(animationSprites.size());
}

void AgentAnimationAttack::Update() {
    // Runs before the playback step, so a delay begun by that step starts counting on the next
    // frame.
    RunDelayedEnds();
    // An x scale of exactly 0 counts as facing left.
    float facing = transform().localScale().x > 0.0f ? 1.0f : -1.0f;
    _direction = {facing, 0.0f, 0.0f};
    _directionVector = {facing, 0.0f};
    engine::Vector3 at = transform().position();
    _hitPosition = {at.x, at.y + hitYPosition, 0.0f};
    if (inlineAnimation && _playInlineAttackAnimation) StepInlineAnimation();
}

void AgentAnimationAttack::RunDelayedEnds() {
    if (_weaponAttackEndDelay) {
        _attackDelayTimer += engine::Time::deltaTime();
        // The wait must be exceeded, not just met: with a delay of 1 and frames of 0.25 s the
        // timer reaches 1.0 on the fourth frame and the event goes out on the fifth.
        if (delayWeaponAttackEndTime < _attackDelayTimer) {
            // Flag and timer are cleared ahead of the event, so a listener that starts a new delay
            // does not have it wiped.
            _weaponAttackEndDelay = false;
            _attackDelayTimer = 0.0f;
            OnWeaponAttackEndEvent.Invoke();
        }
    }
    if (_secondaryWeaponAttackEndDelay) {
        _secondaryAttackDelayTimer += engine::Time::deltaTime();
        if (delayWeaponAttackEndTime < _secondaryAttackDelayTimer) {
            _secondaryWeaponAttackEndDelay = false;
            _secondaryAttackDelayTimer = 0.0f;
            OnWeaponSecondaryAttackEndEvent.Invoke();
        }
    }
}

void AgentAnimationAttack::StepInlineAnimation() {
    if (animator) animator->SetEnabled(false);
    int index = static_cast<int>(std::floor(spriteIndex));
    // Testing for at or past the frame still signals the hit when a slow frame jumps over the
    // exact index.
    if (index >= static_cast<int>(animationStartAndEndFrame.x) && !_hasAttacked) {
        _hasAttacked = true;
        InvokeWeaponAttack();
    }
    if (index == static_cast<int>(animationStartAndEndFrame.y) && _hasAttacked) _hasAttacked = false;
    if (spriteIndex >= static_cast<float>(_animationLength)) {
        // State is reset before the end is signalled, so a listener may start playback again at
        // once. An empty list lands here on its first step and does not reach the indexing below.
        _playInlineAttackAnimation = false;
        spriteIndex = 0.0f;
        if (animator) animator->SetEnabled(true);
        _hasAttacked = false;
        InvokeWeaponAttackEnd();
    } else {
        _currentSpriteIndex = index;
        engine::Sprite* frame = animationSprites[static_cast<std::size_t>(index)];
        if (spriteRenderer && frame) spriteRenderer->SetSprite(frame);
    }
    // Scaling by the length makes the running time independent of the sprite count: at a
    // multiplier of 1, 8 sprites advance at 16 a second and last half a second.
    spriteIndex += engine::Time::deltaTime() * (animationSpeedMultiplier * 2.0f) * static_cast<float>(_animationLength);
}

int AgentAnimationAttack::Damage() const {
    // Without agentData the damage is 0, and without a DifficultySetting the normal value applies;
    // only the exact text "hard" picks the other.
    if (!agentData) return 0;
    bool hard = agentData->DifficultySetting && agentData->DifficultySetting->Value == "hard";
    return hard ? agentData->HardModeDamage : agentData->Damage;
}

void AgentAnimationAttack::FixedUpdate() {
    if (!_canAttack) return;
    // The buffer holds one hit, so at most one collider is considered per step; if that one is not
    // hittable, the step hits nothing.
    int found = engine::Physics2D::CircleCastNonAlloc(_hitPosition.xy(), collisionRadius, _directionVector, _hits,
                                                      attackDistance, layerMask);
    if (found <= 0) return;
    engine::Collider2D* touched = _hits[0].colliderPtr();
    IHittable* target = touched ? FindOnTouched<IHittable>(*touched) : nullptr;
    // Only invincibility shields the target: the hit repeats each step while it stays in reach.
    if (!target || target->IsInvincible()) return;
    target->GetHit(&gameObject(), Damage(), agentData ? agentData->KnockBackVelocity : engine::Vector2{});
}

void AgentAnimationAttack::PlayAttackAnimation(int state) {
    if (!animator) return;
    animator->Rebind();
    animator->SetInteger(kAnimState, state);
}

void AgentAnimationAttack::InvokeWeaponAttack() {
    OnWeaponAttackEvent.Invoke();
    OnWeaponAttackTransformEvent.Invoke(&transform());
}

void AgentAnimationAttack::InvokeSecondaryWeaponAttack() {
    OnWeaponSecondaryAttackEvent.Invoke();
    OnWeaponSecondaryAttackTransformEvent.Invoke(&transform());
}

void AgentAnimationAttack::InvokeWeaponAttackEnd() {
    // With no delay the end event goes out inside this call. Otherwise RunDelayedEnds sends it
    // later, and a second call during the wait does not restart the timer.
    if (!delayWeaponAttackEnd) {
        OnWeaponAttackEndEvent.Invoke();
        return;
    }
    OnWeaponAttackEndDelayEvent.Invoke();
    _weaponAttackEndDelay = true;
    if (_animator) _animator->SetInteger(kAnimState, delayAnimationState);
}

void AgentAnimationAttack::InvokeSecondaryWeaponAttackEnd() {
    if (!delayWeaponAttackEnd) {
        OnWeaponSecondaryAttackEndEvent.Invoke();
        return;
    }
    // Its own flag and timer let this wait overlap the primary one; both last
    // delayWeaponAttackEndTime.
    _secondaryWeaponAttackEndDelay = true;
    if (_animator) _animator->SetInteger(kAnimState, delayAnimationState);
}

void AgentAnimationAttack::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentAnimationAttack, engine::Behaviour>("AgentAnimationAttack")
        .Field("agentData", &AgentAnimationAttack::agentData)
        .Field("delayWeaponAttackEnd", &AgentAnimationAttack::delayWeaponAttackEnd)
        .Field("delayWeaponAttackEndTime", &AgentAnimationAttack::delayWeaponAttackEndTime)
        .Field("delayAnimationState", &AgentAnimationAttack::delayAnimationState)
        .Field("animator", &AgentAnimationAttack::animator)
        .Field("layerMask", &AgentAnimationAttack::layerMask)
        .Field("attackDistance", &AgentAnimationAttack::attackDistance)
        .Field("hitYPosition", &AgentAnimationAttack::hitYPosition)
        .Field("collisionRadius", &AgentAnimationAttack::collisionRadius)
        .Field("spriteRenderer", &AgentAnimationAttack::spriteRenderer)
        .Field("inlineAnimation", &AgentAnimationAttack::inlineAnimation)
        .Field("animationSpeedMultiplier", &AgentAnimationAttack::animationSpeedMultiplier)
        .Field("spriteIndex", &AgentAnimationAttack::spriteIndex)
        .Field("animationStartAndEndFrame", &AgentAnimationAttack::animationStartAndEndFrame)
        .Field("animationSprites", &AgentAnimationAttack::animationSprites)
        .Field("OnWeaponAttackEvent", &AgentAnimationAttack::OnWeaponAttackEvent)
        .Field("OnWeaponAttackTransformEvent", &AgentAnimationAttack::OnWeaponAttackTransformEvent)
        .Field("OnWeaponSecondaryAttackEvent", &AgentAnimationAttack::OnWeaponSecondaryAttackEvent)
        .Field("OnWeaponSecondaryAttackTransformEvent", &AgentAnimationAttack::OnWeaponSecondaryAttackTransformEvent)
        .Field("OnWeaponAttackEndEvent", &AgentAnimationAttack::OnWeaponAttackEndEvent)
        .Field("OnWeaponAttackEndDelayEvent", &AgentAnimationAttack::OnWeaponAttackEndDelayEvent)
        .Field("OnWeaponSecondaryAttackEndEvent", &AgentAnimationAttack::OnWeaponSecondaryAttackEndEvent)
        .Method("DoAttack", &AgentAnimationAttack::DoAttack)
        .Method("StopAttack", &AgentAnimationAttack::StopAttack)
        .Method("PlayAttackAnimation", &AgentAnimationAttack::PlayAttackAnimation)
        .Method("PlayInlineAttackAnimation", &AgentAnimationAttack::PlayInlineAttackAnimation)
        .Method("InvokeWeaponAttack", &AgentAnimationAttack::InvokeWeaponAttack)
        .Method("InvokeSecondaryWeaponAttack", &AgentAnimationAttack::InvokeSecondaryWeaponAttack)
        .Method("InvokeWeaponAttackEnd", &AgentAnimationAttack::InvokeWeaponAttackEnd)
        .Method("InvokeSecondaryWeaponAttackEnd", &AgentAnimationAttack::InvokeSecondaryWeaponAttackEnd);
}

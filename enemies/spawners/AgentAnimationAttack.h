#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>
#include <vector>

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine
class EnemyDataSO;

// An enemy's melee strike: while its hit window is open (DoAttack to StopAttack) it casts a short
// circle ahead each physics step and hits what it finds, again every step while the target stays
// in reach and can be hit. It can also play the attack as a list of sprites, signalling the hit at
// one frame and the end after the last.
class AgentAnimationAttack : public engine::Behaviour {
public:
    EnemyDataSO* agentData = nullptr;
    bool delayWeaponAttackEnd = false;
    float delayWeaponAttackEndTime = 1.0f;
    int delayAnimationState = 0;
    engine::Ref<engine::Animator> animator;
    engine::LayerMask layerMask;
    float attackDistance = 3.0f;
    float hitYPosition = 0.4f;
    float collisionRadius = 0.4f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool inlineAnimation = false;
    float animationSpeedMultiplier = 1.0f;
    float spriteIndex = 0.0f;
    engine::Vector2 animationStartAndEndFrame; // x: the frame that signals the hit; y: the one that re-arms it
    std::vector<engine::Sprite*> animationSprites;
    engine::Event<> OnWeaponAttackEvent;
    engine::Event<engine::Transform*> OnWeaponAttackTransformEvent;
    engine::Event<> OnWeaponSecondaryAttackEvent;
    engine::Event<engine::Transform*> OnWeaponSecondaryAttackTransformEvent;
    engine::Event<> OnWeaponAttackEndEvent;
    engine::Event<> OnWeaponAttackEndDelayEvent;
    engine::Event<> OnWeaponSecondaryAttackEndEvent;

    bool windowOpen() const { return _canAttack; }
    bool playingInline() const { return _playInlineAttackAnimation; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void DoAttack() { _canAttack = true; }
    void StopAttack() { _canAttack = false; }
    void PlayAttackAnimation(int state);
    void PlayInlineAttackAnimation() { _playInlineAttackAnimation = true; }
    void InvokeWeaponAttack();
    void InvokeSecondaryWeaponAttack();
    void InvokeWeaponAttackEnd();
    void InvokeSecondaryWeaponAttackEnd();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void RunDelayedEnds();
    void StepInlineAnimation();
    int Damage() const;

    engine::Vector3 _direction;
    engine::Vector3 _hitPosition;
    bool _canAttack = false;
    std::array<engine::RaycastHit2D, 1> _hits;
    engine::Vector2 _directionVector;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Animator> _animator;
    int _currentSpriteIndex = 0;
    bool _hasAttacked = false;
    int _animationLength = 0;
    bool _playInlineAttackAnimation = false;
    bool _weaponAttackEndDelay = false;
    bool _secondaryWeaponAttackEndDelay = false;
    float _attackDelayTimer = 0.0f;
    float _secondaryAttackDelayTimer = 0.0f;
};

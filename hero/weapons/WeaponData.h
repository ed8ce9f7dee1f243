#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "hero/weapons/WeaponEnums.h"

#include <string>
#include <vector>

namespace engine {
class Prefab;
class Sprite;
class TypeRegistry;
} // namespace engine

class Agent;
class SimpleAudioEvent;

namespace WeaponSystem {

// A weapon of the hero: how it strikes or throws, and everything the hero's states need to draw
// the hero holding it. Two weapons are the same weapon when their names are equal.
class WeaponData : public engine::DataAsset {
public:
    using Sequence = std::vector<engine::Sprite*>;

    engine::LayerMask collisionLayerMask;
    ::WeaponType weaponType = ::WeaponType::Melee;
    ::WeaponStatus weaponStatus = ::WeaponStatus::Base;
    ::WeaponRangedAttackType weaponRangedAttackType = ::WeaponRangedAttackType::Single;
    std::string weaponName;
    bool isDefaultWeapon = false;
    bool weaponEquipped = false; // in the hero's hand; lives in the shared asset
    engine::Prefab* weaponPrefab = nullptr;
    std::string weaponPoolName;          // pool tag of the projectile
    std::string weaponExplosionPoolName; // pool tag of the throw effect
    engine::Sprite* weaponSprite = nullptr;
    int numberOfAttacks = 1;
    int numberOfCrouchAttacks = 1;
    int numberOfJumpAttacks = 1;
    float attackMovementSpeed = 0;
    int weaponDamage = 1;
    int maxWeaponDamage = 1;
    // One entry per combo step: cast distance and radius on the ground and in the air.
    std::vector<float> weaponAttackRange;
    std::vector<float> weaponcollisionRadius;
    std::vector<float> jumpAttackRange;
    std::vector<float> jumpCollisionRadius;
    float knockBackPower = 5;
    float knockBackDuration = 1;
    float removeBulletDistance = 2;
    engine::Vector2 knockBackVelocity{60, 100};
    engine::Vector2 weaponImpactOffset;

    float idleAnimationSpeed = 1;
    float moveAnimationSpeed = 1;
    float fallingAnimationSpeed = 1;
    float crouchMoveAnimationSpeed = 1;
    float climbAnimationSpeed = 1;
    engine::Vector2 stepFramesData;
    engine::Vector2 crouchStepFramesData;
    engine::Vector2 climbFramesData;
    std::vector<engine::Vector2> attackFramesData; // x: strike frame, y: end frame
    std::vector<float> attackSpeedData;
    std::vector<int> soundEffectData;
    bool pauseDuringAttack = false;
    std::vector<engine::Vector2> jumpAttackFramesData;
    std::vector<float> jumpAttackSpeedData;
    std::vector<engine::Vector2> crouchAttackFramesData;
    std::vector<float> crouchAttackSpeedData;
    int wallSlideAttackFrame = 0;
    float wallSlideAnimationSpeed = 1;
    float wallSlideAttackAnimationSpeed = 1;
    float wallSlideAttackRange = 5;
    float wallSlideAttackRadius = 10;
    int hangAttackFrame = 0;
    float hangAnimationSpeed = 1;
    float hangAttackAnimationSpeed = 1;
    float hangAttackRange = 5;
    float hangAttackRadius = 10;
    float doubleJumpAnimationSpeed = 1;

    Sequence idleSequence;
    Sequence runSequence;
    Sequence fallSequence;
    Sequence ladderClimbSequence;
    Sequence doubleJumpSequence;
    Sequence hangingSequence;
    Sequence hangingAttackSequence;
    Sequence crouchSequence;
    Sequence crouchMoveSequence;
    Sequence wallSlideSequence;
    Sequence wallSlideAttackSequence;
    Sequence jumpSequence;
    Sequence jumpAscendSequence;
    Sequence jumpAttackAscendSequence;
    Sequence jumpAttackDescendSequence;
    Sequence firstAttackSequence;
    Sequence secondAttackSequence;
    Sequence thirdAttackSequence;
    Sequence fourthAttackSequence;
    Sequence firstJumpAttackSequence;
    Sequence secondJumpAttackSequence;
    Sequence thirdJumpAttackSequence;
    Sequence crouchAttackSequence;
    Sequence crouchAttackSequenceSecond;
    Sequence crouchAttackSequenceThird;

    SimpleAudioEvent* weaponSound = nullptr; // the swap
    SimpleAudioEvent* weaponImpactAudioEvent = nullptr;
    SimpleAudioEvent* weaponImpactBlockedAudioEvent = nullptr;
    engine::Prefab* impactObstaclePrefab = nullptr;
    std::string impactObstaclePrefabName; // pool tag of the impact effect; empty: no impact feedback
    float shakeIntensity = 0;
    float shakeFrequency = 0;
    float shakeTimer = 0;

    virtual bool Equals(const WeaponData* other) const { return other && other->weaponName == weaponName; }
    virtual bool CanBeUsed(bool isGrounded) const = 0;
    virtual void ResetAttackGizmo() = 0;
    // direction: the strike's facing as a unit vector; attackIteration counts combo steps from 1.
    virtual void PerformAttack(Agent* agent, engine::LayerMask hittableMask, engine::Vector3 direction,
                               float transformYOffset, int attackIteration) = 0;

    // Empty when every sequence the states draw has a frame; else which one has none.
    std::string CheckSequences() const;
    // The combo lists are read by the step's index: each must hold an entry per step.
    std::string CheckLoaded() const override;

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace WeaponSystem

/*
 * Describes the shared weapon fields to the type registry and checks a weapon's data for gaps that
 * would break code indexing into it. CheckLoaded first measures the per-step lists against the
 * attack counts through ShortList, then has CheckSequences look for missing animation frames. Both
 * report by text: an empty string means the data passed, anything else names the first problem
 * found. Neither changes the weapon, so a refused one keeps its data as it was.
 */
#include "hero/weapons/WeaponData.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace WeaponSystem {

namespace {

// A list shorter than the steps that index it, as "<list> has n entries for m steps".
template <class T> std::string ShortList(const char* name, const std::vector<T>& list, int steps) {
    // The size is cast to int so that the comparison stays signed; a step count of 0 or less then
    // passes with any list. Extra entries are accepted too. Two entries for three steps give
    // "attackFramesData has 2 entries for 3 steps".
    if (static_cast<int>(list.size()) >= steps) return {};
    return std::string(name) + " has " + std::to_string(list.size()) + " entries for " + std::to_string(steps) +
           " steps";
}

} // namespace

// Holds the fields of both weapon kinds' common base, including the wall, hang and jump reach that
// only MeleeWeaponData reads in its strike. MeleeWeaponData registers no fields of its own, so a
// new melee setting declared in this class has to join this chain to be known to the registry.
// Each text is paired by hand with its member pointer; nothing here checks that the two agree, so
// rename them together.
void WeaponData::Reflect(engine::TypeRegistry& registry) {
    using W = WeaponData;
    // Names engine::DataAsset as the base, as the two concrete weapon kinds in turn name
    // WeaponData.
    registry.Add<W, engine::DataAsset>("WeaponData")
        .Field("collisionLayerMask", &W::collisionLayerMask)
        .Field("weaponType", &W::weaponType)
        .Field("weaponStatus", &W::weaponStatus)
        .Field("weaponRangedAttackType", &W::weaponRangedAttackType)
        .Field("weaponName", &W::weaponName)
        .Field("isDefaultWeapon", &W::isDefaultWeapon)
        .Field("weaponEquipped", &W::weaponEquipped)
        .Field("weaponPrefab", &W::weaponPrefab)
        .Field("weaponPoolName", &W::weaponPoolName)
        .Field("weaponExplosionPoolName", &W::weaponExplosionPoolName)
        .Field("weaponSprite", &W::weaponSprite)
        .Field("numberOfAttacks", &W::numberOfAttacks)
        .Field("numberOfCrouchAttacks", &W::numberOfCrouchAttacks)
        .Field("numberOfJumpAttacks", &W::numberOfJumpAttacks)
        .Field("attackMovementSpeed", &W::attackMovementSpeed)
        .Field("weaponDamage", &W::weaponDamage)
        .Field("maxWeaponDamage", &W::maxWeaponDamage)
        .Field("weaponAttackRange", &W::weaponAttackRange)
        .Field("weaponcollisionRadius", &W::weaponcollisionRadius)
        .Field("jumpAttackRange", &W::jumpAttackRange)
        .Field("jumpCollisionRadius", &W::jumpCollisionRadius)
        .Field("knockBackPower", &W::knockBackPower)
        .Field("knockBackDuration", &W::knockBackDuration)
        .Field("removeBulletDistance", &W::removeBulletDistance)
        .Field("knockBackVelocity", &W::knockBackVelocity)
        .Field("weaponImpactOffset", &W::weaponImpactOffset)
        .Field("idleAnimationSpeed", &W::idleAnimationSpeed)
        .Field("moveAnimationSpeed", &W::moveAnimationSpeed)
        .Field("fallingAnimationSpeed", &W::fallingAnimationSpeed)
        .Field("crouchMoveAnimationSpeed", &W::crouchMoveAnimationSpeed)
        .Field("climbAnimationSpeed", &W::climbAnimationSpeed)
        .Field("stepFramesData", &W::stepFramesData)
        .Field("crouchStepFramesData", &W::crouchStepFramesData)
        .Field("climbFramesData", &W::climbFramesData)
        .Field("attackFramesData", &W::attackFramesData)
        .Field("attackSpeedData", &W::attackSpeedData)
        .Field("soundEffectData", &W::soundEffectData)
        .Field("pauseDuringAttack", &W::pauseDuringAttack)
        .Field("jumpAttackFramesData", &W::jumpAttackFramesData)
        .Field("jumpAttackSpeedData", &W::jumpAttackSpeedData)
        .Field("crouchAttackFramesData", &W::crouchAttackFramesData)
        .Field("crouchAttackSpeedData", &W::crouchAttackSpeedData)
        .Field("wallSlideAttackFrame", &W::wallSlideAttackFrame)
        .Field("wallSlideAnimationSpeed", &W::wallSlideAnimationSpeed)
        .Field("wallSlideAttackAnimationSpeed", &W::wallSlideAttackAnimationSpeed)
        .Field("wallSlideAttackRange", &W::wallSlideAttackRange)
        .Field("wallSlideAttackRadius", &W::wallSlideAttackRadius)
        .Field("hangAttackFrame", &W::hangAttackFrame)
        .Field("hangAnimationSpeed", &W::hangAnimationSpeed)
        .Field("hangAttackAnimationSpeed", &W::hangAttackAnimationSpeed)
        .Field("hangAttackRange", &W::hangAttackRange)
        .Field("hangAttackRadius", &W::hangAttackRadius)
        .Field("doubleJumpAnimationSpeed", &W::doubleJumpAnimationSpeed)
        .Field("idleSequence", &W::idleSequence)
        .Field("runSequence", &W::runSequence)
        .Field("fallSequence", &W::fallSequence)
        .Field("ladderClimbSequence", &W::ladderClimbSequence)
        .Field("doubleJumpSequence", &W::doubleJumpSequence)
        .Field("hangingSequence", &W::hangingSequence)
        .Field("hangingAttackSequence", &W::hangingAttackSequence)
        .Field("crouchSequence", &W::crouchSequence)
        .Field("crouchMoveSequence", &W::crouchMoveSequence)
        .Field("wallSlideSequence", &W::wallSlideSequence)
        .Field("wallSlideAttackSequence", &W::wallSlideAttackSequence)
        .Field("jumpSequence", &W::jumpSequence)
        .Field("jumpAscendSequence", &W::jumpAscendSequence)
        .Field("jumpAttackAscendSequence", &W::jumpAttackAscendSequence)
        .Field("jumpAttackDescendSequence", &W::jumpAttackDescendSequence)
        .Field("firstAttackSequence", &W::firstAttackSequence)
        .Field("secondAttackSequence", &W::secondAttackSequence)
        .Field("thirdAttackSequence", &W::thirdAttackSequence)
        .Field("fourthAttackSequence", &W::fourthAttackSequence)
        .Field("firstJumpAttackSequence", &W::firstJumpAttackSequence)
        .Field("secondJumpAttackSequence", &W::secondJumpAttackSequence)
        .Field("thirdJumpAttackSequence", &W::thirdJumpAttackSequence)
        .Field("crouchAttackSequence", &W::crouchAttackSequence)
        .Field("crouchAttackSequenceSecond", &W::crouchAttackSequenceSecond)
        .Field("crouchAttackSequenceThird", &W::crouchAttackSequenceThird)
        .Field("weaponSound", &W::weaponSound)
        .Field("weaponImpactAudioEvent", &W::weaponImpactAudioEvent)
        .Field("weaponImpactBlockedAudioEvent", &W::weaponImpactBlockedAudioEvent)
        .Field("impactObstaclePrefab", &W::impactObstaclePrefab)
        .Field("impactObstaclePrefabName", &W::impactObstaclePrefabName)
        .Field("shakeIntensity", &W::shakeIntensity)
        .Field("shakeFrequency", &W::shakeFrequency)
        .Field("shakeTimer", &W::shakeTimer);
}

// Puts the weapon's name in front of whichever problem it returns, for example "weapon 'Sword':
// attackSpeedData has 1 entries for 2 steps", so the faulty asset can be found from the message
// alone.
std::string WeaponData::CheckLoaded() const {
    // Ground, crouch and jump lists are each measured against their own attack count, since a
    // weapon may have three ground steps and one jump step. The cast range and radius lists are
    // not measured here; MeleeWeaponData holds its index inside them when it reads them.
    const std::string problems[] = {
        ShortList("attackFramesData", attackFramesData, numberOfAttacks),
        ShortList("attackSpeedData", attackSpeedData, numberOfAttacks),
        // A one-step weapon keeps the sound frame it had; only combos read the list.
        numberOfAttacks > 1 ? ShortList("soundEffectData", soundEffectData, numberOfAttacks) : std::string(),
        ShortList("crouchAttackFramesData", crouchAttackFramesData, numberOfCrouchAttacks),
        ShortList("crouchAttackSpeedData", crouchAttackSpeedData, numberOfCrouchAttacks),
        ShortList("jumpAttackFramesData", jumpAttackFramesData, numberOfJumpAttacks),
        ShortList("jumpAttackSpeedData", jumpAttackSpeedData, numberOfJumpAttacks),
    };
    // All the lists have been measured by now, but only the first failure in the order above is
    // returned. A weapon with several short lists shows them one load at a time.
    for (const std::string& problem : problems) {
        if (!problem.empty()) return "weapon '" + weaponName + "': " + problem;
    }
    // Every state draws these by index: a weapon without their frames is refused here.
    const std::string frames = CheckSequences();
    // Reached only when the step lists pass, so a list problem hides a missing frame until it is
    // solved.
    if (!frames.empty()) return "weapon '" + weaponName + "': " + frames;
    return {};
}

// Returns its text without the weapon's name, which CheckLoaded adds. The result depends on the
// sequences alone, so it can be called separately from the list checks.
std::string WeaponData::CheckSequences() const {
    // Pairs each name with a pointer, so the frame vectors are not copied. The ladder, hanging,
    // wall slide and attack sequences are not listed, and a weapon that lacks them still passes; a
    // state that comes to need one of them for every weapon needs an entry here.
    const std::pair<const char*, const Sequence*> sequences[] = {
        {"idleSequence", &idleSequence},     {"runSequence", &runSequence},
        {"fallSequence", &fallSequence},     {"doubleJumpSequence", &doubleJumpSequence},
        {"crouchSequence", &crouchSequence}, {"crouchMoveSequence", &crouchMoveSequence},
        {"jumpSequence", &jumpSequence},     {"jumpAscendSequence", &jumpAscendSequence},
    };
    for (const auto& [name, sequence] : sequences) {
        // Emptiness is tested first because the frame loop below would run zero times on an empty
        // sequence and let it through.
        if (sequence->empty()) return std::string(name) + " has no frames";
        // One null among good frames is enough to refuse the weapon: a runSequence of eight frames
        // whose fourth is null gives "runSequence has an empty frame". The position of the null is
        // not reported.
        for (const engine::Sprite* sprite : *sequence) {
            if (!sprite) return std::string(name) + " has an empty frame";
        }
    }
    return {};
}

} // namespace WeaponSystem

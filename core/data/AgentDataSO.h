/*
 * Holds the hero's tuning values in one data asset, with no logic of its own beyond the declared
 * Reflect. Components that point to the same asset see the same values, so a change to one field
 * reaches them all at once.
 */
#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace engine {
class Material;
class PhysicsMaterial2D;
class Prefab;
class TypeRegistry;
} // namespace engine

class BoolVariable;
class GameEvent;

// The hero's tuning, shared by its components. Speeds are world units per second, times are
// seconds, gravities are gravity scales of the hero's body. Code writes only jumpCount.
class AgentDataSO : public engine::DataAsset {
public:
    // The flag lives in the variable pointed to, so switching it writes nothing to this asset. The
    // three ability pointers below work the same way, and all four start null.
    BoolVariable* WeaponAutoPickup = nullptr;
    float playerGravity = 40;
    float waterGravity = 25;
    float movingPlatformGravity = 60;
    float restoreColliderTime = 0.5f;
    // The default starts below the maximum, 4 of 5; the class itself does not keep health within
    // maxHealth.
    int health = 4;
    int maxHealth = 5;
    engine::Material* hitImpactMaterial = nullptr;
    int hitInvincibilityTime = 3;
    int maxHitInvincibilityTime = 4;
    engine::LayerMask hitLayer;
    engine::LayerMask gameLayer;
    engine::Prefab* deathPrefab = nullptr;
    std::string deathPrefabName;
    GameEvent* deathEvent = nullptr;
    float DeathExplosionShakeIntensity = 0;
    float DeathExplosionShakeFrequency = 0;
    float DeathExplosionShakeTimer = 0;
    float maxSpeed = 6;
    float maxWaterSpeed = 6;
    float acceleration = 50;
    float deacceleration = 50;
    float waterAcceleration = 25;
    float waterDeacceleration = 25;
    engine::Prefab* walkDustPrefab = nullptr;
    std::string walkDustPrefabName;
    engine::PhysicsMaterial2D* walkMaterial = nullptr; // nothing reads it
    float slideVelocity = -5;
    float slideMultiplier = 2;
    float dustSpawnDelay = 0.5f;
    engine::Vector2 dustOffset;
    std::string dustPrefabName;
    float maxCrouchSpeed = 3;
    float crouchAcceleration = 30;
    float crouchDeacceleration = 30;
    float climbHorizontalSpeed = 2;
    float climbVerticalSpeed = 5;
    float dashSpeed = 2;
    float dashDistance = 5;
    float dashDelayTime = 0.2f;
    int maxJumps = 2;
    // Run-time state among the tuning: it belongs to the asset, not to one hero, so its value can
    // outlast the component that wrote it.
    int jumpCount = 0;
    float jumpForce = 175;
    float spamJumpAttackForce = 125;
    float waterJumpForce = 10;
    float lowJumpMultiplier = 2;
    float lowJumpWaterMultiplier = 2;
    float gravityModifier = 0.5f;
    // Horizontal part first: 50 sideways and 200 upward.
    engine::Vector2 wallJumpVelocity{50, 200};
    std::string jumpSmokePrefabName;
    std::string landingPuffPrefabName;
    BoolVariable* stompAbility = nullptr;
    BoolVariable* dashAbility = nullptr;
    BoolVariable* seaStrengthAbility = nullptr;

    static void Reflect(engine::TypeRegistry& registry);
};

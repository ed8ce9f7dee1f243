/*
 * Gives projectile tests a world without gravity in which flying bodies meet static boxes and
 * leave impact effects behind. SetUp builds the pool first and steps once; after that a test
 * places its boxes and flyers, adds the projectile component itself and reads the outcome from a
 * target's counters or from the active children of the pool's container. The fixture does not
 * delete the pool or the objects it creates: it holds plain pointers and references to things made
 * through the harness.
 */
#pragma once

#include "core/data/BulletDataSO.h"
#include "core/interfaces/IGuardable.h"
#include "core/interfaces/IHittable.h"
#include "core/pools/Pool.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <string>

// Stands in for anything an attack lands on: counts the hits and the damage.
class HitCounter : public engine::Behaviour, public IHittable, public IGuardable {
public:
    int hits = 0;
    int damage = 0;
    bool hit = false;
    bool invincible = false;
    bool guard = false;
    bool IsHit() const override { return hit; }
    void SetIsHit(bool value) override { hit = value; }
    bool IsInvincible() const override { return invincible; }
    void SetIsInvincible(bool value) override { invincible = value; }
    // Adds up without looking at the guard or invincible flags, so a test that expects no hits on
    // a guarding target depends on the projectile asking first. Two calls with damage 1 and 3
    // leave hits at 2 and damage at 4.
    void GetHit(engine::GameObject*, int weaponDamage, engine::Vector2) override {
        ++hits;
        damage += weaponDamage;
    }
    bool GuardActive() const override { return guard; }
    void SetGuardActive(bool value) override { guard = value; }
    void ActivateGuard() override {}
    void DeactivateGuard() override {}
    void RegisterGuardHit() override {}
};

// A world without gravity, a tag pool of impact effects ("Sparkle") and helpers to put walls,
// targets and flying bodies in it.
class ProjectileWorld : public ::testing::Test {
protected:
    engine::testing::Harness world{CoreWorld()};
    Pool* pool = nullptr;

    void SetUp() override {
        world.runtime().GetModule<engine::PhysicsWorld2D>()->SetGravity({0, 0});
        auto* sparkle = world.runtime().assets.Load<engine::Prefab>("prefabs/effects/Sparkle.prefab.json");
        engine::GameObject& container = world.Create("PoolContainer");
        pool = world.Create("Pool").AddComponent<Pool>();
        // The container and the items are filled in before the step below, so the pool is not
        // stepped without them.
        pool->poolContainer = &container;
        pool->items = {PoolItem{"impacts", sparkle, false, false, 4, true, {}}};
        world.Step(1);
    }

    // A static box; with a HitCounter when hittable.
    engine::GameObject& Block(const std::string& name, engine::Vector2 at, engine::Vector2 size, bool hittable) {
        engine::GameObject& object = world.Create(name);
        object.transform().SetPosition({at.x, at.y, 0});
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        // Without the counter the box is a plain obstacle. A caller that dereferences
        // GetComponent<HitCounter>() must therefore pass hittable as true.
        if (hittable) object.AddComponent<HitCounter>();
        return object;
    }

    // A dynamic body with a trigger circle; the caller adds the projectile component.
    engine::GameObject& Flyer(const std::string& name, engine::Vector2 at) {
        engine::GameObject& object = world.Create(name);
        object.transform().SetPosition({at.x, at.y, 0});
        auto* body = object.AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        auto* circle = object.AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(1);
        circle->SetIsTrigger(true);
        return object;
    }

    // Uses the effect prefab as the bullet too and leaves the range at 0, so a test that depends
    // on range has to set its own.
    BulletDataSO* Data(const std::string& name) {
        auto* data = world.runtime().assets.Create<BulletDataSO>(name);
        data->BulletPrefab = world.runtime().assets.Load<engine::Prefab>("prefabs/effects/Sparkle.prefab.json");
        data->ObstacleImpactPrefabName = "Sparkle";
        data->AttackRange = 0;
        return data;
    }

    // Looks at the container's direct children and their own active flag. Instances waiting
    // switched off add nothing, so one active child among four gives 1.
    int ActiveImpacts() {
        int count = 0;
        for (engine::Transform* child : pool->poolContainer->transform().children())
            count += child->gameObject().activeSelf() ? 1 : 0;
        return count;
    }
};

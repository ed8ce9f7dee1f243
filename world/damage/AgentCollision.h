#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
} // namespace engine
class DeadlyObstacleDataSO;
class EnemyDataSO;
class IHittable;

// Makes touching this object hurt: the hittable that touches it (the hero's health, an enemy body)
// takes the contact damage of the enemy data, then of the obstacle data, each by its own
// difficulty, unless it is already reacting to a hit or invincible.
class AgentCollision : public engine::Behaviour {
public:
    EnemyDataSO* EnemyData = nullptr;
    DeadlyObstacleDataSO* DeadlyObstacleData = nullptr;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Deal the contact damage to what another detector found.
    void PerformExternalCollision(engine::Collider2D* hit);
    void PerformExternalColliderCollision(engine::Collider2D* collider);

    // The hittable on the object, or on its nearest ancestor when `searchParents`.
    static IHittable* FindHittable(engine::GameObject* object, bool searchParents);
    void HitTarget(IHittable* target);

    static void Reflect(engine::TypeRegistry& registry);
};

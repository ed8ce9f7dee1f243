/*
 * Turns a collider handed over by another component into contact damage and an explosion. Both
 * public entry points end in the same routine, which looks for the two interfaces separately, so a
 * target can answer to one, both or neither.
 */
#include "world/detectors/EnemyCollision.h"

#include "core/data/DeadlyObstacleDataSO.h"
#include "core/interfaces/FindOnTouched.h"
#include "core/interfaces/IExplodable.h"
#include "core/interfaces/IHittable.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"

void EnemyCollision::PerformExternalCollision(engine::Collider2D* hit) { PerformExternalColliderCollision(hit); }

void EnemyCollision::PerformExternalColliderCollision(engine::Collider2D* collider) {
    if (!collider) return;
    // The hero's capsule sits on a child of the body that holds its health.
    IHittable* hittable = FindOnTouched<IHittable>(*collider);
    // Only the damage depends on the hit state and the obstacle data; the explosion below goes
    // ahead without either.
    if (hittable && !hittable->IsHit() && DeadlyObstacleData)
        hittable->GetHit(&gameObject(), DeadlyObstacleData->Damage, DeadlyObstacleData->KnockBackVelocity);
    if (auto* explodable = FindOnTouched<IExplodable>(*collider)) explodable->Explodable();
}

void EnemyCollision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<EnemyCollision, engine::Behaviour>("EnemyCollision")
        .Field("DeadlyObstacleData", &EnemyCollision::DeadlyObstacleData)
        .Method("PerformExternalCollision", &EnemyCollision::PerformExternalCollision)
        .Method("PerformExternalColliderCollision", &EnemyCollision::PerformExternalColliderCollision);
}

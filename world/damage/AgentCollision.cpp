#include "world/damage/AgentCollision.h"

#include "core/data/DeadlyObstacleDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/interfaces/FindOnTouched.h"
#include "core/interfaces/IHittable.h"
#include "core/values/StringVariable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace {
bool IsHard(const StringVariable* difficulty) { return difficulty && difficulty->Value == "hard"; }
} // namespace

IHittable* AgentCollision::FindHittable(engine::GameObject* object, bool searchParents) {
    if (!object) return nullptr;
    if (!searchParents) return object->GetComponent<IHittable>();
    return object->GetComponentInParent<IHittable>();
}

void AgentCollision::HitTarget(IHittable* target) {
    // Judged once for the whole contact, so a first hit that starts invincibility still lets the
    // obstacle's hit of the same contact through.
    if (!target || target->IsHit() || target->IsInvincible()) return;
    if (EnemyData) {
        int damage = IsHard(EnemyData->DifficultySetting) ? EnemyData->HardModeDamage : EnemyData->Damage;
        target->GetHit(&gameObject(), damage, EnemyData->KnockBackVelocity);
    }
    if (DeadlyObstacleData) {
        const DeadlyObstacleDataSO& data = *DeadlyObstacleData;
        target->GetHit(&gameObject(), IsHard(data.DifficultySetting) ? data.HardModeDamage : data.Damage,
                       data.KnockBackVelocity);
    }
}

// The other side of a collision is the collider's object, else its body's: the hero's collider
// sits on a child of the body that holds its health.
void AgentCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    HitTarget(collision.collider ? FindOnTouched<IHittable>(*collision.collider) : nullptr);
}

void AgentCollision::OnTriggerEnter2D(engine::Collider2D& other) { HitTarget(FindHittable(&other.gameObject(), true)); }

void AgentCollision::PerformExternalCollision(engine::Collider2D* hit) {
    HitTarget(FindHittable(hit ? &hit->gameObject() : nullptr, false));
}

void AgentCollision::PerformExternalColliderCollision(engine::Collider2D* collider) {
    HitTarget(FindHittable(collider ? &collider->gameObject() : nullptr, false));
}

void AgentCollision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentCollision, engine::Behaviour>("AgentCollision")
        .Field("EnemyData", &AgentCollision::EnemyData)
        .Field("DeadlyObstacleData", &AgentCollision::DeadlyObstacleData)
        .Method("PerformExternalCollision", &AgentCollision::PerformExternalCollision)
        .Method("PerformExternalColliderCollision", &AgentCollision::PerformExternalColliderCollision);
}

#pragma once

#include "enemies/body/Enemy.h"

#include <vector>

// A body made of parts that burst one after another at death, the last part first, then the
// whole enemy goes. Its hits are not tested for being seen.
class EnemyBodyChild : public Enemy {
public:
    float explosionWaitTime = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> childObjects;
    engine::Event<> OnFinalExplosion;

    void CacheComponents() override;
    void Start() override;
    void GetHit(engine::GameObject* source, int weaponDamage, engine::Vector2 knockBackVelocity) override;
    void CreateExplosion(engine::GameObject* damageDealer, engine::Transform* childTransform) override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    engine::Routine ResetMaterial() override;

private:
    engine::Routine BurstParts();

    int _childObjectsLength = 0;
    int _childObjectsStartingIndex = 0;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::WaitForSeconds _bodyPartExplosionWait{0.0f};
    engine::Ref<engine::CircleCollider2D> _circleCollider;
    engine::Vector3 _explosionRotation;
    engine::Ref<engine::Transform> _transform;
};

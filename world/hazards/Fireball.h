#pragma once

#include "engine/math/Vector3.h"
#include "hero/projectiles/Bullet.h"

namespace engine {
class TypeRegistry;
}
class DeadlyObstacleDataSO;
class IHittable;

// A statue's bouncing fireball: it hurts walls' and the hero's hittables itself, shows its impact
// and goes back to its pool (or is destroyed); other objects it passes.
class Fireball : public Bullet {
public:
    DeadlyObstacleDataSO* fireballData = nullptr;
    bool isFlipped = false;

    void Poolable() override;
    void Explodable() override;
    void Explode() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Strike(IHittable* hittable, const std::string& effect);
    void ShowImpact(const std::string& tag);
    void Remove();
    int FireballDamage() const;

    engine::Ref<engine::Rigidbody2D> _rb2d;
    bool isFlippedAwake = false;
    engine::Vector3 _scaleVector{-1.0f, 1.0f, 1.0f};
};

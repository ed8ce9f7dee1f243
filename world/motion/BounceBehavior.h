#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Collider2D;
class PhysicsMaterial2D;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

// Counts a projectile's bounces: once they are used up it is removed or stopped; lava removes it
// at once. The count comes back when it is disabled, so a pooled projectile starts fresh.
class BounceBehavior : public engine::Behaviour {
public:
    int bounces = 3;
    bool destroyAfterBounces = false;
    bool stopAfterBounces = false;
    engine::PhysicsMaterial2D* stopMaterial = nullptr;

    int Bounces() const { return bounces; }
    void SetBounces(int value) { bounces = value; }

    void Awake() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Contact(engine::GameObject& other);
    void Remove();

    int _startingBounces = 0;
    engine::Ref<engine::Rigidbody2D> _rb2d;
};

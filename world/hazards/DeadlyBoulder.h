#pragma once

#include "core/pools/IPoolable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Rigidbody2D;
class TypeRegistry;
} // namespace engine
class DeadlyObstacleDataSO;
class SpinningMovement;

// A rolling boulder from a spawner: it bursts on a wall, another boulder or the hero and goes
// back to its pool; its damage comes from its contact-damage component.
class DeadlyBoulder : public engine::Behaviour, public IPoolable {
public:
    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<SpinningMovement> spinMovement;
    DeadlyObstacleDataSO* boulderData = nullptr;

    engine::Rigidbody2D* RigidBody() const { return rigidBody.Get(); }
    SpinningMovement* SpinMovement() const { return spinMovement.Get(); }

    void Poolable() override;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);
};

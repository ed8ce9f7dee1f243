#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class Collider2D;
class TypeRegistry;
} // namespace engine
class DeadlyObstacleDataSO;

// Contact damage handed on from a detector wired in the scene: what the detector found takes the
// obstacle data's damage unless it is already reacting to a hit, and explodes when it can.
class EnemyCollision : public engine::Behaviour {
public:
    DeadlyObstacleDataSO* DeadlyObstacleData = nullptr;

    void PerformExternalCollision(engine::Collider2D* hit);
    void PerformExternalColliderCollision(engine::Collider2D* collider);

    static void Reflect(engine::TypeRegistry& registry);
};

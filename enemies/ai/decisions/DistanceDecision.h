#pragma once

#include "enemies/ai/decisions/ZoneDecision.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>

namespace engine {
class Collider2D;
}

enum class DistanceType { Box = 0, Circle = 1 };

// Is the target near? Circle: the true distance to the target below `Distance` (or `autoPlay`).
// Box: anything of `layerMask` inside a box ahead of the enemy, mirrored with its facing.
class DistanceDecision : public ZoneDecision {
public:
    DistanceType distanceType = DistanceType::Circle;
    float Distance = 20.0f;

    bool MakeADecision() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    std::array<engine::Ref<engine::Collider2D>, 1> _hits;
    engine::RaycastHit2D _raycastHit;
    engine::Vector3 _boxPosition;
    engine::Vector2 _boxSize;
};

#pragma once

#include "enemies/ai/AIAbstractData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>

namespace engine {
class Collider2D;
class TypeRegistry;
} // namespace engine

enum class DistanceType { Box = 0, Circle = 1 };

// Is the target near? Circle: the true distance to the target below `Distance` (or `autoPlay`).
// Box: anything of `layerMask` inside a box ahead of the enemy, mirrored with its facing.
class DistanceDecision : public AIDecision {
public:
    bool autoPlay = false;
    engine::Ref<engine::Transform> parentTransform; // its x scale gives the facing; defaults to own
    DistanceType distanceType = DistanceType::Circle;
    float Distance = 20.0f;
    bool inDistance = false;
    engine::LayerMask layerMask;
    engine::Vector2 boxPosition;
    bool isColliding = false;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColorNotHitting{1, 0, 0, 1};
    engine::Color gizmoColorIsHitting{0, 1, 0, 1};

    void Start() override;
    bool MakeADecision() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    std::array<engine::Ref<engine::Collider2D>, 1> _hits;
    engine::RaycastHit2D _raycastHit;
    bool _targetSpotted = false;
    engine::Ref<engine::Transform> _transform;
    float _direction = 1.0f;
    engine::Vector3 _boxPosition;
    engine::Vector2 _boxSize;
};

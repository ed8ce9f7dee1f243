#pragma once

#include "enemies/ai/AIAbstractData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class TypeRegistry;
}

enum class CollisionType { Box = 0, Circle = 1 };

// Is the target in a zone? Circle: a circle cast from where the enemy stood before its first
// frame (or `autoPlay`). Box: a box of `layerMask` ahead of the enemy, mirrored with its facing.
class DistanceCollisionDecision : public AIDecision {
public:
    bool autoPlay = false;
    engine::Ref<engine::Transform> parentTransform;
    CollisionType collisionType = CollisionType::Circle;
    float CircleRadius = 20.0f;
    float CircleRange = 0.0f;
    engine::Vector3 circlePosition; // the cast direction
    bool inDistance = false;
    engine::LayerMask layerMask;
    engine::Vector2 boxPosition;
    bool isColliding = false;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColorNotHitting{1, 0, 0, 1};
    engine::Color gizmoColorIsHitting{0, 1, 0, 1};
    engine::RaycastHit2D raycastHit;
    engine::RaycastHit2D circleCastHit;

    void Awake() override;
    void Start() override;
    bool MakeADecision() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _targetSpotted = false;
    bool _reportedOut = false;
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _startPosition;
};

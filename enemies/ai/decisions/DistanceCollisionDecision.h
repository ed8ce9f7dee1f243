#pragma once

#include "enemies/ai/decisions/ZoneDecision.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"

enum class CollisionType { Box = 0, Circle = 1 };

// Is the target in a zone? Circle: a circle cast from where the enemy stood before its first
// frame (or `autoPlay`). Box: a box of `layerMask` ahead of the enemy, mirrored with its facing.
class DistanceCollisionDecision : public ZoneDecision {
public:
    CollisionType collisionType = CollisionType::Circle;
    float CircleRadius = 20.0f;
    float CircleRange = 0.0f;
    engine::Vector3 circlePosition; // the cast direction
    engine::RaycastHit2D raycastHit;
    engine::RaycastHit2D circleCastHit;

    void Start() override;
    bool MakeADecision() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _reportedOut = false;
    engine::Vector3 _startPosition;
};

#include "enemies/ai/decisions/DistanceCollisionDecision.h"

#include "enemies/ai/AIBlackboard.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void DistanceCollisionDecision::Awake() {
    AIDecision::Awake();
    _transform = &transform();
}

void DistanceCollisionDecision::Start() {
    engine::Vector3 at = transform().position();
    _startPosition = {at.x, at.y, 0.0f};
    if (!parentTransform) parentTransform = &transform();
}

bool DistanceCollisionDecision::MakeADecision() {
    isColliding = false;
    inDistance = false;
    _targetSpotted = false;
    engine::Transform& own = _transform ? *_transform : transform();
    engine::Transform& facing = parentTransform ? *parentTransform : own;
    float s = facing.localScale().x > 0.0f ? 1.0f : -1.0f;
    const char* outLine = nullptr;
    if (collisionType == CollisionType::Circle) {
        engine::Vector2 direction{s * circlePosition.x, circlePosition.y};
        circleCastHit =
            engine::Physics2D::CircleCast(_startPosition.xy(), CircleRadius, direction, CircleRange, layerMask);
        if (circleCastHit || autoPlay) {
            inDistance = true;
            _targetSpotted = true;
        } else {
            outLine = "Out of circle collision zone";
        }
    } else {
        engine::Vector2 at = own.position().xy() + engine::Vector2{s * boxPosition.x, boxPosition.y};
        raycastHit =
            engine::Physics2D::BoxCast(at, {boxCastWidth, boxCastHeight}, 0.0f, {0.0f, -1.0f}, 0.0f, layerMask);
        if (raycastHit) {
            isColliding = true;
            _targetSpotted = true;
        } else {
            outLine = "Out of box collision zone";
        }
    }
    // The line is a debug aid: written when the target leaves the zone, not every tick after.
    if (outLine && !_reportedOut) engine::Log::Info(outLine);
    _reportedOut = outLine != nullptr;
    if (aiActionData) aiActionData->TargetSpotted = _targetSpotted;
    return _targetSpotted;
}

void DistanceCollisionDecision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DistanceCollisionDecision, AIDecision>("DistanceCollisionDecision")
        .Field("autoPlay", &DistanceCollisionDecision::autoPlay)
        .Field("parentTransform", &DistanceCollisionDecision::parentTransform)
        .Field("collisionType", &DistanceCollisionDecision::collisionType)
        .Field("CircleRadius", &DistanceCollisionDecision::CircleRadius)
        .Field("CircleRange", &DistanceCollisionDecision::CircleRange)
        .Field("circlePosition", &DistanceCollisionDecision::circlePosition)
        .Field("inDistance", &DistanceCollisionDecision::inDistance)
        .Field("layerMask", &DistanceCollisionDecision::layerMask)
        .Field("boxPosition", &DistanceCollisionDecision::boxPosition)
        .Field("isColliding", &DistanceCollisionDecision::isColliding)
        .Field("boxCastWidth", &DistanceCollisionDecision::boxCastWidth)
        .Field("boxCastHeight", &DistanceCollisionDecision::boxCastHeight)
        .Field("gizmoColorNotHitting", &DistanceCollisionDecision::gizmoColorNotHitting)
        .Field("gizmoColorIsHitting", &DistanceCollisionDecision::gizmoColorIsHitting);
}

#include "enemies/ai/decisions/DistanceDecision.h"

#include "enemies/ai/AIBlackboard.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void DistanceDecision::Start() {
    _transform = &transform();
    if (!parentTransform) parentTransform = &transform();
}

bool DistanceDecision::MakeADecision() {
    isColliding = false;
    engine::Transform& own = _transform ? *_transform : transform();
    bool result = false;
    if (distanceType == DistanceType::Circle) {
        engine::Transform* target = TargetTransform();
        bool near = target && engine::Vector3::Distance(target->position(), own.position()) < Distance;
        result = near || autoPlay;
        inDistance = result;
        _targetSpotted = result;
    } else {
        engine::Transform& facing = parentTransform ? *parentTransform : own;
        _direction = facing.localScale().x > 0.0f ? 1.0f : -1.0f;
        engine::Vector2 at = own.position().xy() + engine::Vector2{_direction * boxPosition.x, boxPosition.y};
        _boxPosition = {at.x, at.y, 0.0f};
        _boxSize = {boxCastWidth, boxCastHeight};
        int found = engine::Physics2D::OverlapBoxNonAlloc(at, _boxSize, 0.0f, _hits, layerMask);
        result = found > 0;
        if (result) isColliding = true;
        _targetSpotted = result;
    }
    if (aiActionData) aiActionData->TargetSpotted = result;
    return result;
}

void DistanceDecision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DistanceDecision, AIDecision>("DistanceDecision")
        .Field("autoPlay", &DistanceDecision::autoPlay)
        .Field("parentTransform", &DistanceDecision::parentTransform)
        .Field("distanceType", &DistanceDecision::distanceType)
        .Field("Distance", &DistanceDecision::Distance)
        .Field("inDistance", &DistanceDecision::inDistance)
        .Field("layerMask", &DistanceDecision::layerMask)
        .Field("boxPosition", &DistanceDecision::boxPosition)
        .Field("isColliding", &DistanceDecision::isColliding)
        .Field("boxCastWidth", &DistanceDecision::boxCastWidth)
        .Field("boxCastHeight", &DistanceDecision::boxCastHeight)
        .Field("gizmoColorNotHitting", &DistanceDecision::gizmoColorNotHitting)
        .Field("gizmoColorIsHitting", &DistanceDecision::gizmoColorIsHitting);
}

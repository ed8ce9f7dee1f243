/*
 * Measures nearness afresh on each call, either to the target itself or by a box overlap on the
 * layer mask, and reports the answer through the base class.
 */
#include "enemies/ai/decisions/DistanceDecision.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

bool DistanceDecision::MakeADecision() {
    isColliding = false;
    if (distanceType == DistanceType::Circle) {
        engine::Transform* target = TargetTransform();
        // Strictly less: at exactly Distance the target isn't near. No target counts as far unless
        // autoPlay is set.
        bool near = target && engine::Vector3::Distance(target->position(), Own().position()) < Distance;
        inDistance = near || autoPlay;
        return Report(inDistance);
    }
    engine::Vector2 at = BoxCentre();
    _boxPosition = {at.x, at.y, 0.0f};
    _boxSize = {boxCastWidth, boxCastHeight};
    // One slot is enough, because only whether something overlaps matters.
    isColliding = engine::Physics2D::OverlapBoxNonAlloc(at, _boxSize, 0.0f, _hits, layerMask) > 0;
    return Report(isColliding);
}

void DistanceDecision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DistanceDecision, ZoneDecision>("DistanceDecision")
        .Field("distanceType", &DistanceDecision::distanceType)
        .Field("Distance", &DistanceDecision::Distance);
}

/*
 * Stores whether a circle at this object's position plus an offset overlaps the layer mask; the
 * result stands until the next CheckIsHittingCeiling.
 */
#include "hero/detectors/CeilingDetector.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void CeilingDetector::CheckIsHittingCeiling() {
    const engine::Vector3 at = transform().position();
    // One entry is enough because only the count matters; it is cleared first so that a hit from
    // an earlier call does not linger.
    _colliders[0].Reset();
    isHittingCeiling = engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2{at.x, at.y} + position, collisionRadius,
                                                                _colliders, layerMask) > 0;
}

void CeilingDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CeilingDetector, engine::Behaviour>("CeilingDetector")
        .Field("layerMask", &CeilingDetector::layerMask)
        .Field("position", &CeilingDetector::position)
        .Field("collisionRadius", &CeilingDetector::collisionRadius);
}

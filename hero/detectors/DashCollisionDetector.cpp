/*
 * Tests a box ahead of the hero on every physics step and keeps the result for IsColliding.
 * CheckCollision can also be called directly when the answer is needed before the next step.
 */
#include "hero/detectors/DashCollisionDetector.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

void DashCollisionDetector::CheckCollision() {
    const engine::Transform& facing = parentTransform ? *parentTransform : transform();
    // Reduced to a sign so that the size of the scale does not stretch the offset; zero counts as
    // facing left.
    const float direction = facing.localScale().x > 0 ? 1.0f : -1.0f;
    const engine::Vector3 at = transform().position();
    // With this object at x 10 and a box offset of x 3, the centre is at x 13 facing right and x 7
    // facing left.
    const engine::Vector2 centre{at.x + boxPosition.x * direction, at.y + boxPosition.y};
    _isColliding = OverlapFirst(centre, {boxCastWidth, boxCastHeight}, layerMask, _colliders) != nullptr;
}

void DashCollisionDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DashCollisionDetector, engine::Behaviour>("DashCollisionDetector")
        .Field("layerMask", &DashCollisionDetector::layerMask)
        .Field("parentTransform", &DashCollisionDetector::parentTransform)
        .Field("boxPosition", &DashCollisionDetector::boxPosition)
        .Field("boxCastWidth", &DashCollisionDetector::boxCastWidth)
        .Field("boxCastHeight", &DashCollisionDetector::boxCastHeight)
        .Field("gizmoColor", &DashCollisionDetector::gizmoColor);
}

/*
 * Shared helpers for the detectors: one finds the point that boxes are placed from, the other runs
 * an unrotated overlap test with a caller's one-entry buffer.
 */
#include "hero/detectors/DetectorBox.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

engine::Vector2 BoundsCentre(const engine::Collider2D* collider) {
    if (!collider) return {};
    // Outside the physics world the transform's position stands in for the bounds.
    if (collider->inWorld()) return collider->bounds().center;
    const engine::Vector3 at = collider->transform().position();
    return {at.x, at.y};
}

engine::Collider2D* OverlapFirst(engine::Vector2 centre, engine::Vector2 size, engine::LayerMask mask,
                                 DetectorBuffer& buffer) {
    buffer[0].Reset();
    const int found = engine::Physics2D::OverlapBoxNonAlloc(centre, size, 0.0f, buffer, mask);
    return found > 0 ? buffer[0].Get() : nullptr;
}

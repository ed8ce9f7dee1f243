/*
 * Probes a circle around the detector and sets canHang from the collider in the first result slot.
 * That slot stays filled until the next check, so the ledge can still be read afterwards.
 */
#include "hero/detectors/HangDetector.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void HangDetector::CanHangCheck() {
    canHang = false;
    const engine::Vector3 at = transform().position();
    // Emptied first, so a ledge from the previous check cannot linger for LedgeCollider if the
    // query writes nothing.
    _colliders[0].Reset();
    _numColliders = engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2{at.x, at.y} + position, collisionRadius,
                                                             _colliders, layerMask);
    engine::Collider2D* ledge = _colliders[0].Get();
    if (_numColliders > 0 && ledge && ledge->gameObject().CompareTag("Hangable")) canHang = true;
}

void HangDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<HangDetector, engine::Behaviour>("HangDetector")
        .Field("layerMask", &HangDetector::layerMask)
        .Field("position", &HangDetector::position)
        .Field("collisionRadius", &HangDetector::collisionRadius)
        .Field("gizmoColor", &HangDetector::gizmoColor);
}

/*
 * Searches a circle around the hero each frame and asks the first collider found to move towards
 * this object's transform. The buffer takes up to 20 colliders but one is used per frame, and
 * which comes first is up to the physics query.
 */
#include "hero/detectors/CollectibleDetector.h"

#include "core/interfaces/IAttractable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void CollectibleDetector::Update() {
    const engine::Vector3 at = transform().position();
    // Clears the whole buffer, as a query that finds fewer colliders than the last one may leave
    // the later entries untouched.
    for (auto& entry : _colliders) entry.Reset();
    _numColliders = engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2{at.x, at.y} + position, collisionRadius,
                                                             _colliders, layerMask);
    engine::Collider2D* first = _numColliders > 0 ? _colliders[0].Get() : nullptr;
    if (!first) return;
    if (IAttractable* attractable = first->gameObject().GetComponent<IAttractable>())
        attractable->AttractObject(&transform());
}

void CollectibleDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CollectibleDetector, engine::Behaviour>("CollectibleDetector")
        .Field("layerMask", &CollectibleDetector::layerMask)
        .Field("position", &CollectibleDetector::position)
        .Field("collisionRadius", &CollectibleDetector::collisionRadius)
        .Field("gizmoColor", &CollectibleDetector::gizmoColor);
}

/*
 * Runs one of two probes per physics step, a circle cast or a circle overlap as useCircleCast
 * selects, once detection is switched on by collideOnStart or CanCollide. Both write isColliding
 * and report changes, but through different events: the cast passes on the collider it found,
 * while the overlap sends events without arguments and tracks the last reported state in
 * _hasCollided.
 */
#include "world/detectors/CircleDetector.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void CircleDetector::Start() {
    // Can switch detection on but not off, so a CanCollide(true) made before Start survives when
    // collideOnStart is false.
    if (collideOnStart) _canCollide = true;
}

void CircleDetector::FixedUpdate() {
    // While detection is off nothing is tested: isColliding keeps its last value, and a pending
    // exit waits until detection resumes and finds the area empty.
    if (!_canCollide) return;
    if (useCircleCast)
        Cast();
    else
        Overlap();
}

void CircleDetector::Cast() {
    engine::Vector3 at = transform().position();
    engine::Vector3 right = transform().right();
    _castColliders[0] = {};
    // deltaPos shifts the origin along the world axes and does not turn with the object, unlike
    // the cast direction.
    int hits = engine::Physics2D::CircleCastNonAlloc({at.x + deltaPos.x, at.y + deltaPos.y}, collisionRadius,
                                                     {right.x, right.y}, _castColliders, distance, layerMask);
    engine::Collider2D* hit = hits > 0 ? _castColliders[0].colliderPtr() : nullptr;
    // The ignore tag is looked at only while no contact is held; during one, any hit keeps it
    // alive.
    if (hit && !isColliding) {
        // An object marked to be ignored is no contact at all: keep looking.
        if (hit->CompareTag("Ignore_Collisions")) return;
        isColliding = true;
        _lastHit.Reset(hit);
        OnCollision.Invoke(&hit->gameObject());
        OnColliderEnterEvent.Invoke(hit);
    } else if (!hit && isColliding) {
        isColliding = false;
        OnColliderExitEvent.Invoke(_lastHit.Get());
    }
}

void CircleDetector::Overlap() {
    engine::Vector3 at = transform().position();
    _pos = {at.x + position.x, at.y + position.y};
    _colliders[0].Reset();
    isColliding = engine::Physics2D::OverlapCircleNonAlloc(_pos, collisionRadius, _colliders, layerMask) > 0;
    // isColliding is overwritten by each test, so the change is found against _hasCollided. Over
    // four tests reading empty, hit, hit, empty, the enter goes out at the second and the exit at
    // the fourth.
    if (isColliding && !_hasCollided) {
        _hasCollided = true;
        OnCollisionEnterEvent.Invoke();
    } else if (!isColliding && _hasCollided) {
        _hasCollided = false;
        OnCollisionExitEvent.Invoke();
    }
}

void CircleDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CircleDetector, engine::Behaviour>("CircleDetector")
        .Field("collideOnStart", &CircleDetector::collideOnStart)
        .Field("layerMask", &CircleDetector::layerMask)
        .Field("isColliding", &CircleDetector::isColliding)
        .Field("position", &CircleDetector::position)
        .Field("collisionRadius", &CircleDetector::collisionRadius)
        .Field("showGizmo", &CircleDetector::showGizmo)
        .Field("useCircleCast", &CircleDetector::useCircleCast)
        .Field("deltaPos", &CircleDetector::deltaPos)
        .Field("distance", &CircleDetector::distance)
        .Field("gizmoColorNotHitting", &CircleDetector::gizmoColorNotHitting)
        .Field("gizmoColorIsHitting", &CircleDetector::gizmoColorIsHitting)
        .Field("OnCollisionEnterEvent", &CircleDetector::OnCollisionEnterEvent)
        .Field("OnCollisionExitEvent", &CircleDetector::OnCollisionExitEvent)
        .Field("OnColliderEnterEvent", &CircleDetector::OnColliderEnterEvent)
        .Field("OnColliderExitEvent", &CircleDetector::OnColliderExitEvent)
        .Method("CanCollide", &CircleDetector::CanCollide);
}

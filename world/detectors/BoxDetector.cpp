/*
 * Polls one box overlap per physics step and turns changes in its result into enter and exit
 * notifications. Start freezes the box's offset and size, FixedUpdate tests that box around the
 * object's current position, and _isColliding remembers the last reported state so that a lasting
 * contact is announced once. The collider kept in _lastHit on entry is what the exit event later
 * hands out.
 */
#include "world/detectors/BoxDetector.h"

#include "core/events/GameBoolEvent.h"
#include "core/events/GameEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void BoxDetector::Start() {
    // Read once: a chest that mirrors boxPosition before this point is seen, later changes are not.
    _boxPosition = {boxPosition.x, boxPosition.y, 0.0f};
    _boxSize = {boxCastWidth, boxCastHeight};
}

void BoxDetector::FixedUpdate() {
    engine::Vector3 at = transform().position();
    _colliders[0].Reset();
    int hits = engine::Physics2D::OverlapBoxNonAlloc({at.x + _boxPosition.x, at.y + _boxPosition.y}, _boxSize, 0.0f,
                                                     _colliders, layerMask);
    engine::Collider2D* hit = hits > 0 ? _colliders[0].Get() : nullptr;
    // Reports the change from empty to occupied. If one collider replaces another between two
    // steps, the box never reads empty, so neither an exit nor a new enter is sent and _lastHit
    // keeps the first one.
    if (hit && !_isColliding) {
        // The state is set before the callbacks run, so a listener that reads isColliding()
        // already sees the new value.
        _isColliding = true;
        _lastHit.Reset(hit);
        OnCollision.Invoke(&hit->gameObject());
        OnCollisionEnterEvent.Invoke();
        OnColliderEnterEvent.Invoke(hit);
        if (OnColliderGameEvent) OnColliderGameEvent->RaiseGameBoolEvent(true);
        if (OnCollisionEvent) OnCollisionEvent->Raise();
    } else if (!hit && _isColliding) {
        _isColliding = false;
        OnCollisionExitEvent.Invoke();
        OnColliderExitEvent.Invoke(_lastHit.Get());
        if (OnColliderGameEvent) OnColliderGameEvent->RaiseGameBoolEvent(false);
    }
}

void BoxDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BoxDetector, engine::Behaviour>("BoxDetector")
        .Field("layerMask", &BoxDetector::layerMask)
        .Field("boxPosition", &BoxDetector::boxPosition)
        .Field("boxCastWidth", &BoxDetector::boxCastWidth)
        .Field("boxCastHeight", &BoxDetector::boxCastHeight)
        .Field("gizmoColorNotHitting", &BoxDetector::gizmoColorNotHitting)
        .Field("gizmoColorIsHitting", &BoxDetector::gizmoColorIsHitting)
        .Field("showGizmo", &BoxDetector::showGizmo)
        .Field("OnColliderGameEvent", &BoxDetector::OnColliderGameEvent)
        .Field("OnCollisionEvent", &BoxDetector::OnCollisionEvent)
        .Field("OnCollisionEnterEvent", &BoxDetector::OnCollisionEnterEvent)
        .Field("OnCollisionExitEvent", &BoxDetector::OnCollisionExitEvent)
        .Field("OnColliderEnterEvent", &BoxDetector::OnColliderEnterEvent)
        .Field("OnColliderExitEvent", &BoxDetector::OnColliderExitEvent);
}

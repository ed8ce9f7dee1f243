/*
 * Tests a box offset from the hero's collider centre and reports contact through a flag and an
 * event. The result is rebuilt on each check, with no memory of the previous one.
 */
#include "hero/detectors/JumpPadDetector.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/reflection/TypeBuilder.h"

void JumpPadDetector::Start() {
    // A collider that is already set is kept; the lookup on this object is a fallback.
    if (!agentCollider) agentCollider = GetComponent<engine::CapsuleCollider2D>();
}

void JumpPadDetector::CheckJumpPadCollision() {
    onJumpPad = false;
    const engine::Vector2 centre = BoundsCentre(agentCollider.Get()) + engine::Vector2{boxCastXOffset, boxCastYOffset};
    if (!OverlapFirst(centre, {boxCastWidth, boxCastHeight}, groundMask, _colliders)) return;
    // Set before the event, so listeners that read the flag already see true.
    onJumpPad = true;
    OnJumpPadCollisionEvent.Invoke();
}

void JumpPadDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<JumpPadDetector, engine::Behaviour>("JumpPadDetector")
        .Field("groundMask", &JumpPadDetector::groundMask)
        .Field("agentCollider", &JumpPadDetector::agentCollider)
        .Field("boxCastYOffset", &JumpPadDetector::boxCastYOffset)
        .Field("boxCastXOffset", &JumpPadDetector::boxCastXOffset)
        .Field("boxCastWidth", &JumpPadDetector::boxCastWidth)
        .Field("boxCastHeight", &JumpPadDetector::boxCastHeight)
        .Field("gizmoColor", &JumpPadDetector::gizmoColor)
        .Field("OnJumpPadCollisionEvent", &JumpPadDetector::OnJumpPadCollisionEvent);
}

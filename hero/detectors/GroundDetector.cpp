/*
 * Rebuilds the ground state on each CheckIsGrounded: the platform flags are cleared and any ride
 * is left, then one box test decides what is set again. ShrinkCollider and RestoreCollider work as
 * a pair guarded by shrinkCollider. They also shift the offset of the ground box, so the crouch
 * and the ground test depend on each other.
 */
#include "hero/detectors/GroundDetector.h"

#include "core/data/AgentDataSO.h"
#include "core/interfaces/IBreakable.h"
#include "core/interfaces/IMoveable.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/detectors/SideDetectors.h"

void GroundDetector::Awake() {
    if (!agentCollider) agentCollider = GetComponent<engine::CapsuleCollider2D>();
    _oneWayLayer = engine::LayerMask::NameToLayer("OneWayPlatforms");
    _movingPlatformLayer = engine::LayerMask::NameToLayer("MovingPlatform");
}

void GroundDetector::Start() {
    if (!agent) agent = GetComponentInParent<Agent>();
}

void GroundDetector::CheckIsGrounded() {
    onOneWayPlatform = false;
    // Leaving comes before the test because the paths below may return early or find other ground.
    // A hero who stays on one platform therefore leaves and boards it again on each check.
    if (onMovingPlatform) {
        onMovingPlatform = false;
        _ride.Leave(agent.Get());
    }
    onRotatingPlatform = false;
    const engine::Vector2 centre = BoundsCentre(agentCollider.Get()) + engine::Vector2{boxCastXOffset, boxCastYOffset};
    engine::Collider2D* found = OverlapFirst(centre, {boxCastWidth, boxCastHeight}, groundMask, _colliders);
    if (!found) {
        isGrounded = false;
        return;
    }
    isGrounded = true;
    engine::GameObject& ground = found->gameObject();
    if (ground.layer() == _oneWayLayer) onOneWayPlatform = true;
    // A rotating platform is only flagged, never ridden. Others are boarded unless the side
    // detectors report an object; with no agent or side detectors the ride goes ahead.
    if (ground.layer() == _movingPlatformLayer) {
        if (ground.CompareTag("Rotating_Platform")) {
            onRotatingPlatform = true;
        } else if (!(agent && agent->sideDetectors && agent->sideDetectors->isHittingObject)) {
            onMovingPlatform = true;
            _ride.Board(ground.transform());
        }
        // Rotating platforms are told too, and the component may sit on a parent of the collider's
        // object.
        if (IMoveable* moveable = ground.GetComponentInParent<IMoveable>()) moveable->TriggerCollision();
    }
    // Outside the layer test, so the tag works on any layer in the ground mask. BreakObject is
    // called on each check while the hero stands there.
    if (ground.CompareTag("Collapsable_Platform")) {
        if (IBreakable* breakable = ground.GetComponent<IBreakable>()) breakable->BreakObject();
    }
}

// Moves by a difference, so the -2 of the shrink and the 2 of the restore cancel out; the local z
// is set to 0 on the way.
void GroundDetector::MoveWeaponHolder(float dy) {
    engine::Transform* holder = agent ? agent->WeaponHolder() : nullptr;
    if (!holder) return;
    const engine::Vector3 at = holder->localPosition();
    holder->SetLocalPosition({at.x, at.y + dy, 0.0f});
}

void GroundDetector::ShrinkCollider() {
    // A second shrink would save the already reduced values as the originals, and the full size
    // would be lost.
    if (shrinkCollider || !agentCollider) return;
    originalBoxCastYOffset = boxCastYOffset;
    shrinkCollider = true;
    boxCastYOffset += 5.0f;
    originalOffset = agentCollider->offset();
    originalSize = agentCollider->size();
    // With offset y -4, size y 20 and the default settings, the offset becomes -4 * 0.5 - 7 = -9
    // and the size 10. The bottom edge stays at -14, and at scale 1 the centre drops by 5, which
    // the 5 added to boxCastYOffset makes up for, so the ground box stays put.
    agentCollider->SetOffset({originalOffset.x, originalOffset.y * 0.5f - centerOffsetY});
    agentCollider->SetSize({originalSize.x, originalSize.y / colliderShrinkSize});
    MoveWeaponHolder(-2.0f);
}

void GroundDetector::RestoreCollider() {
    if (!shrinkCollider || !agentCollider) return;
    shrinkCollider = false;
    // Puts back the saved values instead of reversing the arithmetic, so repeated crouches build
    // up no rounding error in the collider.
    agentCollider->SetOffset(originalOffset);
    agentCollider->SetSize(originalSize);
    boxCastYOffset = originalBoxCastYOffset;
    MoveWeaponHolder(2.0f);
}

void GroundDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GroundDetector, engine::Behaviour>("GroundDetector")
        .Field("agentCollider", &GroundDetector::agentCollider)
        .Field("groundMask", &GroundDetector::groundMask)
        .Field("noFriction", &GroundDetector::noFriction)
        .Field("fullFriction", &GroundDetector::fullFriction)
        .Field("boxCastYOffset", &GroundDetector::boxCastYOffset)
        .Field("boxCastXOffset", &GroundDetector::boxCastXOffset)
        .Field("boxCastWidth", &GroundDetector::boxCastWidth)
        .Field("boxCastHeight", &GroundDetector::boxCastHeight)
        .Field("notGroundedColor", &GroundDetector::notGroundedColor)
        .Field("groundedColor", &GroundDetector::groundedColor)
        .Field("centerOffsetY", &GroundDetector::centerOffsetY)
        .Field("colliderShrinkSize", &GroundDetector::colliderShrinkSize)
        .Field("agent", &GroundDetector::agent);
}

/*
 * Tests one box on each side of the detector and sorts what it touches by layer. Awake resolves
 * the layer numbers that CheckSide compares, and CheckSideCollisions clears the flags, runs both
 * sides and combines them.
 */
#include "hero/detectors/SideDetectors.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"

void SideDetectors::Awake() {
    _pushablesLayer = engine::LayerMask::NameToLayer("Pushables");
    _solidLayer = engine::LayerMask::NameToLayer("Solid");
    _ceilingLayer = engine::LayerMask::NameToLayer("Ceiling");
}

void SideDetectors::Start() {
    if (!agent) agent = GetComponentInParent<Agent>();
}

// Raises the shared onPushable and onWall but never lowers them, so the caller must clear them
// first. With a pushable on the left and a solid on the right, both end up true; a collider on
// some other layer counts as contact but raises neither.
bool SideDetectors::CheckSide(engine::Vector2 offset, DetectorBuffer& buffer) {
    const engine::Vector3 at = transform().position();
    engine::Collider2D* found =
        OverlapFirst(engine::Vector2{at.x, at.y} + offset, {boxCastWidth, boxCastHeight}, layerMask, buffer);
    if (!found) return false;
    const int layer = found->gameObject().layer();
    if (layer == _pushablesLayer) onPushable = true;
    if (layer == _solidLayer || layer == _ceilingLayer) onWall = true;
    return true;
}

void SideDetectors::CheckSideCollisions() {
    isHittingObject = isHittingLeftObject = isHittingRightObject = onPushable = onWall = false;
    isHittingLeftObject = CheckSide(leftBoxPosition, _leftColliders);
    // Called separately from the left check, since joining them with || would skip this side after
    // a left hit.
    isHittingRightObject = CheckSide(rightBoxPosition, _rightColliders);
    isHittingObject = isHittingLeftObject || isHittingRightObject;
}

void SideDetectors::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SideDetectors, engine::Behaviour>("SideDetectors")
        .Field("layerMask", &SideDetectors::layerMask)
        .Field("leftBoxPosition", &SideDetectors::leftBoxPosition)
        .Field("rightBoxPosition", &SideDetectors::rightBoxPosition)
        .Field("boxCastWidth", &SideDetectors::boxCastWidth)
        .Field("boxCastHeight", &SideDetectors::boxCastHeight)
        .Field("gizmoColor", &SideDetectors::gizmoColor)
        .Field("agent", &SideDetectors::agent);
}

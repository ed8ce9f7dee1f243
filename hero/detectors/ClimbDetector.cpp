/*
 * Keeps ladder state in two independent ways. Trigger calls switch the climbing flag as ladder
 * areas are entered and left, while the ascend and descend checks each run the same box test with
 * their own box, buffer and flag. Those two flags hold their value between checks, so a caller
 * that needs a current answer runs the check first.
 */
#include "hero/detectors/ClimbDetector.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"

void ClimbDetector::Awake() {
    if (!agentCollider) agentCollider = GetComponent<engine::Collider2D>();
}

// Trigger calls can come from colliders of other layers, so both handlers filter through this
// before they touch the flag.
bool ClimbDetector::OnLadderLayer(const engine::Collider2D& collider) const {
    return climbingLayerMask.Contains(collider.gameObject().layer());
}

void ClimbDetector::OnTriggerEnter2D(engine::Collider2D& other) {
    if (OnLadderLayer(other)) _canClimb = true;
}

void ClimbDetector::OnTriggerExit2D(engine::Collider2D& other) {
    if (OnLadderLayer(other)) _canClimb = false;
}

void ClimbDetector::Check(float x, float y, float width, float height, DetectorBuffer& buffer, bool& flag) {
    const engine::Vector2 centre = BoundsCentre(agentCollider.Get()) + engine::Vector2{x, y};
    engine::Collider2D* found = OverlapFirst(centre, {width, height}, climbingLayerMask, buffer);
    if (!found) {
        flag = false;
        return;
    }
    // The box finds a ladder near the hero, but only contact with the hero's own collider raises
    // the flag. Overlap with contact gives true, a following overlap without contact leaves it
    // true, and a call that finds nothing makes it false. Starting from false, overlap alone never
    // raises it.
    if (agentCollider && found->IsTouching(*agentCollider)) flag = true;
}

void ClimbDetector::CheckCanAscend() {
    Check(boxAscendCastXOffset, boxAscendCastYOffset, boxAscendCastWidth, boxAscendCastHeight, _raycastHitAscend,
          _canAscend);
}

// The box fields without "Ascend" in their names belong to this test.
void ClimbDetector::CheckCanDescend() {
    Check(boxCastXOffset, boxCastYOffset, boxCastWidth, boxCastHeight, _raycastHitDescend, _canDescend);
}

void ClimbDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ClimbDetector, engine::Behaviour>("ClimbDetector")
        .Field("climbingLayerMask", &ClimbDetector::climbingLayerMask)
        .Field("agentCollider", &ClimbDetector::agentCollider)
        .Field("boxAscendCastYOffset", &ClimbDetector::boxAscendCastYOffset)
        .Field("boxAscendCastXOffset", &ClimbDetector::boxAscendCastXOffset)
        .Field("boxAscendCastWidth", &ClimbDetector::boxAscendCastWidth)
        .Field("boxAscendCastHeight", &ClimbDetector::boxAscendCastHeight)
        .Field("gizmoAscendColor", &ClimbDetector::gizmoAscendColor)
        .Field("boxCastYOffset", &ClimbDetector::boxCastYOffset)
        .Field("boxCastXOffset", &ClimbDetector::boxCastXOffset)
        .Field("boxCastWidth", &ClimbDetector::boxCastWidth)
        .Field("boxCastHeight", &ClimbDetector::boxCastHeight)
        .Field("gizmoColor", &ClimbDetector::gizmoColor);
}

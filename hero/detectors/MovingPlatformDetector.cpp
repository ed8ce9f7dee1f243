/*
 * Looks for a platform in a box near the hero's collider and carries the hero along with it. Each
 * detection first settles the ride begun by the previous one, then searches again and boards
 * afresh, so a hero who stays on is moved step by step.
 */
#include "hero/detectors/MovingPlatformDetector.h"

#include "core/data/AgentDataSO.h"
#include "core/interfaces/IMoveable.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/detectors/GroundDetector.h"

void MovingPlatformDetector::Start() {
    if (!agent) agent = GetComponentInParent<Agent>();
    // Copied once, so later changes to the box fields do not affect detection.
    _boxCastOffsetVector = {boxCastXOffset, boxCastYOffset};
    _boxCastSizeVector = {boxCastWidth, boxCastHeight};
    _movingPlatformLayer = engine::LayerMask::NameToLayer("MovingPlatform");
}

void MovingPlatformDetector::MovingPlatformDetection() {
    // Leave must come before the new Board, which overwrites the starting position: if the
    // platform went from x = 4 to 4.2 between two checks, the 0.2 is applied here.
    if (onMovingPlatform) {
        onMovingPlatform = false;
        _ride.Leave(agent.Get());
    }
    onRotatingPlatform = false;
    const engine::Vector2 centre = BoundsCentre(agentCollider.Get()) + _boxCastOffsetVector;
    engine::Collider2D* found = OverlapFirst(centre, _boxCastSizeVector, layerMask, _colliders);
    if (!found || found->gameObject().layer() != _movingPlatformLayer) return;
    engine::GameObject& platform = found->gameObject();
    // A rotating platform only raises its own flag: it is not boarded, does not ground the hero
    // and gets no TriggerCollision.
    if (platform.CompareTag("Rotating_Platform")) {
        onRotatingPlatform = true;
        return;
    }
    onMovingPlatform = true;
    if (groundDetector) groundDetector->isGrounded = true;
    _ride.Board(platform.transform());
    // Searched upwards too, as the mover may sit on a parent of the collider's object.
    if (IMoveable* moveable = platform.GetComponentInParent<IMoveable>()) moveable->TriggerCollision();
}

void MovingPlatformDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<MovingPlatformDetector, engine::Behaviour>("MovingPlatformDetector")
        .Field("agentCollider", &MovingPlatformDetector::agentCollider)
        .Field("layerMask", &MovingPlatformDetector::layerMask)
        .Field("groundDetector", &MovingPlatformDetector::groundDetector)
        .Field("boxCastYOffset", &MovingPlatformDetector::boxCastYOffset)
        .Field("boxCastXOffset", &MovingPlatformDetector::boxCastXOffset)
        .Field("boxCastWidth", &MovingPlatformDetector::boxCastWidth)
        .Field("boxCastHeight", &MovingPlatformDetector::boxCastHeight)
        .Field("notGroundedColor", &MovingPlatformDetector::notGroundedColor)
        .Field("groundedColor", &MovingPlatformDetector::groundedColor)
        .Field("agent", &MovingPlatformDetector::agent)
        .Method("MovingPlatformDetection", &MovingPlatformDetector::MovingPlatformDetection);
}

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
    _boxCastOffsetVector = {boxCastXOffset, boxCastYOffset};
    _boxCastSizeVector = {boxCastWidth, boxCastHeight};
    _movingPlatformLayer = engine::LayerMask::NameToLayer("MovingPlatform");
}

void MovingPlatformDetector::LeavePlatform() {
    engine::Transform* platformTransform = _platform.Get();
    if (platformTransform && agent && platformTransform->gameObject().activeInHierarchy()) {
        const engine::Vector3 moved = platformTransform->position() - _platformPosition;
        if (moved.x != 0.0f || moved.y != 0.0f) agent->RootObject().transform().Translate(moved);
    }
    _platform.Reset();
    if (agent && agent->rb2d && agent->agentData) agent->rb2d->SetGravityScale(agent->agentData->playerGravity);
}

void MovingPlatformDetector::MovingPlatformDetection() {
    if (onMovingPlatform) {
        onMovingPlatform = false;
        LeavePlatform();
    }
    onRotatingPlatform = false;
    const engine::Vector2 centre = BoundsCentre(agentCollider.Get()) + _boxCastOffsetVector;
    engine::Collider2D* found = OverlapFirst(centre, _boxCastSizeVector, layerMask, _colliders);
    if (!found || found->gameObject().layer() != _movingPlatformLayer) return;
    engine::GameObject& platform = found->gameObject();
    if (platform.CompareTag("Rotating_Platform")) {
        onRotatingPlatform = true;
        return;
    }
    onMovingPlatform = true;
    if (groundDetector) groundDetector->isGrounded = true;
    _platform = &platform.transform();
    _platformPosition = platform.transform().position();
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

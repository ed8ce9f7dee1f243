/*
 * Turns a box overlap test into a water state and acts when that state changes. CheckBodyCollision
 * first applies the friction and gravity for the state left by the previous call, then tests the
 * box, and on a change flips the flag, sets materials and tells the listeners. The flag is the
 * memory between calls, so entering and leaving are each announced once.
 */
#include "hero/detectors/BodyDetector.h"

#include "core/data/AgentDataSO.h"
#include "core/events/GameBoolEvent.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/detectors/SideDetectors.h"

namespace {
// Writes just on a change, since CheckBodyCollision asks for the same material call after call
// while in water. A null material is assigned like any other.
void SetMaterial(engine::Rigidbody2D* body, engine::PhysicsMaterial2D* material) {
    if (body && body->sharedMaterial() != material) body->SetSharedMaterial(material);
}
void SetMaterial(engine::Collider2D* collider, engine::PhysicsMaterial2D* material) {
    if (collider && collider->sharedMaterial() != material) collider->SetSharedMaterial(material);
}
} // namespace

void BodyDetector::Awake() {
    if (!agentCollider) agentCollider = GetComponent<engine::CapsuleCollider2D>();
}

void BodyDetector::Start() {
    if (!agent) agent = GetComponentInParent<Agent>();
}

void BodyDetector::CheckBodyCollision() {
    engine::Rigidbody2D* body = agent ? agent->rb2d.Get() : nullptr;
    // This runs before the new test, so the collider's water friction and the water gravity arrive
    // with the call after the one that detects the water. Contact at the side takes the friction
    // away instead and leaves the gravity as it was.
    if (isInWater) {
        if (agent && agent->sideDetectors && agent->sideDetectors->isHittingObject) {
            SetMaterial(body, noFriction);
            SetMaterial(agentCollider.Get(), noFriction);
        } else {
            SetMaterial(agentCollider.Get(), waterFriction);
            if (body && agent->agentData) body->SetGravityScale(agent->agentData->waterGravity);
        }
    }
    const engine::Vector2 centre = BoundsCentre(agentCollider.Get()) + engine::Vector2{boxCastXOffset, boxCastYOffset};
    const bool found = OverlapFirst(centre, {boxCastWidth, boxCastHeight}, collisionMask, _colliders) != nullptr;
    if (found && !isInWater) {
        isInWater = true;
        // The flag is already changed when the callback and the game event run, so a listener that
        // reads isInWater sees the new state.
        SetMaterial(body, waterFriction);
        WaterCollisionEvent(true);
        if (inWaterGameBoolEvent) inWaterGameBoolEvent->RaiseGameBoolEvent(true);
    } else if (!found && isInWater) {
        isInWater = false;
        SetMaterial(body, noFriction);
        SetMaterial(agentCollider.Get(), noFriction);
        // The agent needs no test of its own here: body can be non-null only if the agent was.
        if (body && agent->agentData) body->SetGravityScale(agent->agentData->playerGravity);
        WaterCollisionEvent(false);
        if (inWaterGameBoolEvent) inWaterGameBoolEvent->RaiseGameBoolEvent(false);
    }
}

void BodyDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BodyDetector, engine::Behaviour>("BodyDetector")
        .Field("collisionMask", &BodyDetector::collisionMask)
        .Field("agentCollider", &BodyDetector::agentCollider)
        .Field("noFriction", &BodyDetector::noFriction)
        .Field("waterFriction", &BodyDetector::waterFriction)
        .Field("inWaterGameBoolEvent", &BodyDetector::inWaterGameBoolEvent)
        .Field("boxCastYOffset", &BodyDetector::boxCastYOffset)
        .Field("boxCastXOffset", &BodyDetector::boxCastXOffset)
        .Field("boxCastWidth", &BodyDetector::boxCastWidth)
        .Field("boxCastHeight", &BodyDetector::boxCastHeight)
        .Field("gizmoColor", &BodyDetector::gizmoColor)
        .Field("agent", &BodyDetector::agent);
}

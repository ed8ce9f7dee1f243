/*
 * Casts a ray down from near the collider's centre and switches the hero's physics material to
 * match. SlopeCheck decides and AddFriction applies the choice to both the rigid body and the
 * collider.
 */
#include "hero/detectors/SlopeDetector.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/detectors/BodyDetector.h"
#include "hero/detectors/DetectorBox.h"

void SlopeDetector::Awake() {
    if (!agentCollider) agentCollider = GetComponent<engine::CapsuleCollider2D>();
}

void SlopeDetector::Start() {
    if (!agent) agent = GetComponentInParent<Agent>();
}

void SlopeDetector::SlopeCheck() {
    const engine::Vector2 origin = BoundsCentre(agentCollider.Get()) + engine::Vector2{boxCastXOffset, boxCastYOffset};
    // With the centre at y = 3 and the default offset and distance, the ray runs from 2.9 down to
    // 1.9.
    isOnSlope = static_cast<bool>(engine::Physics2D::Raycast(origin, {0, -1}, slopeRaycastDistance, slopeMask));
    // A missing agent or body detector counts as not being in water.
    const bool inWater = agent && agent->bodyDetector && agent->bodyDetector->isInWater;
    // Off a slope in water, the material is left as it was; a slope under water still gets the
    // slope friction.
    if (isOnSlope || !inWater) AddFriction(isOnSlope);
}

void SlopeDetector::AddFriction(bool val) {
    engine::PhysicsMaterial2D* material = val ? slopeFriction : noFriction;
    // Compared first, so the setters run on a change and not on every check. Body and collider are
    // handled apart, so one being absent does not stop the other.
    if (agent && agent->rb2d && agent->rb2d->sharedMaterial() != material) agent->rb2d->SetSharedMaterial(material);
    if (agentCollider && agentCollider->sharedMaterial() != material) agentCollider->SetSharedMaterial(material);
}

void SlopeDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SlopeDetector, engine::Behaviour>("SlopeDetector")
        .Field("agentCollider", &SlopeDetector::agentCollider)
        .Field("slopeMask", &SlopeDetector::slopeMask)
        .Field("slopeRaycastDistance", &SlopeDetector::slopeRaycastDistance)
        .Field("noFriction", &SlopeDetector::noFriction)
        .Field("slopeFriction", &SlopeDetector::slopeFriction)
        .Field("boxCastYOffset", &SlopeDetector::boxCastYOffset)
        .Field("boxCastXOffset", &SlopeDetector::boxCastXOffset)
        .Field("agent", &SlopeDetector::agent);
}

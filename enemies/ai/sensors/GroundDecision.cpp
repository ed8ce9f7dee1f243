/*
 * Turns a line cast into two edge events. Start folds the four layer names into one mask, and each
 * FixedUpdate casts against it and compares the result with gapEntered, so a steady state raises
 * nothing. Both events pass the new ground state: false at a gap, true when the ground returns.
 */
#include "enemies/ai/sensors/GroundDecision.h"

#include "enemies/ai/sensors/LayerBits.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void GroundDecision::Start() {
    combinedMask = LayerBits(
        {&collisionLayerName, &oneWayCollisionLayerName, &oneWayCollisionBlockLayerName, &slopeCollisionLayerName});
}

void GroundDecision::FixedUpdate() {
    // With either end unset, the last groundCollision and gapEntered stay as they are.
    if (!sightStart || !sightEnd) return;
    groundCollision = static_cast<bool>(
        engine::Physics2D::Linecast(sightStart->position().xy(), sightEnd->position().xy(), combinedMask));
    // gapEntered starts false, so a body that begins over a gap reports it on its first cast,
    // while one on the ground stays silent.
    if (!groundCollision && !gapEntered) {
        gapEntered = true;
        GroundCollisionEvent.Invoke(false);
    } else if (groundCollision && gapEntered) {
        gapEntered = false;
        GapExitEvent.Invoke(true);
    }
}

void GroundDecision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GroundDecision, engine::Behaviour>("GroundDecision")
        .Field("sightStart", &GroundDecision::sightStart)
        .Field("sightEnd", &GroundDecision::sightEnd)
        .Field("collisionLayerName", &GroundDecision::collisionLayerName)
        .Field("oneWayCollisionLayerName", &GroundDecision::oneWayCollisionLayerName)
        .Field("oneWayCollisionBlockLayerName", &GroundDecision::oneWayCollisionBlockLayerName)
        .Field("slopeCollisionLayerName", &GroundDecision::slopeCollisionLayerName)
        .Field("GroundCollisionEvent", &GroundDecision::GroundCollisionEvent)
        .Field("GapExitEvent", &GroundDecision::GapExitEvent);
}

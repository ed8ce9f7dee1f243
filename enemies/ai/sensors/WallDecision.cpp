/*
 * Casts a line each physics step and turns the hits into enter and exit events. Start builds the
 * mask once from two layer names; FixedUpdate then compares the cast with wallHit, which remembers
 * what was last reported. The events pass true for a wall met and false for a wall gone.
 */
#include "enemies/ai/sensors/WallDecision.h"

#include "enemies/ai/sensors/LayerBits.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void WallDecision::Start() { combinedMask = LayerBits({&collisionLayerName, &wallsCollisionLayerName}); }

void WallDecision::FixedUpdate() {
    if (!sightStart || !sightEnd) return;
    wallCollision = static_cast<bool>(
        engine::Physics2D::Linecast(sightStart->position().xy(), sightEnd->position().xy(), combinedMask));
    // wallHit changes before the event goes out, and ten steps against one wall give one report.
    if (wallCollision && !wallHit) {
        wallHit = true;
        WallCollisionEvent.Invoke(true);
    } else if (!wallCollision && wallHit) {
        wallHit = false;
        WallCollisionExitEvent.Invoke(false);
    }
}

void WallDecision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WallDecision, engine::Behaviour>("WallDecision")
        .Field("sightStart", &WallDecision::sightStart)
        .Field("sightEnd", &WallDecision::sightEnd)
        .Field("collisionLayerName", &WallDecision::collisionLayerName)
        .Field("wallsCollisionLayerName", &WallDecision::wallsCollisionLayerName)
        .Field("slopeCollisionLayerName", &WallDecision::slopeCollisionLayerName)
        .Field("WallCollisionEvent", &WallDecision::WallCollisionEvent)
        .Field("WallCollisionExitEvent", &WallDecision::WallCollisionExitEvent);
}

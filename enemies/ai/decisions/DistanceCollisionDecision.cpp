/*
 * Answers once per call whether a physics cast hits the zone, clearing both result flags first so
 * that only the chosen shape can set one. The circle stays anchored at the position saved in
 * Start, while the box follows the enemy. The result goes through the base class to the
 * blackboard.
 */
#include "enemies/ai/decisions/DistanceCollisionDecision.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void DistanceCollisionDecision::Start() {
    // The base fills in a missing parentTransform, which gives the facing.
    ZoneDecision::Start();
    engine::Vector3 at = transform().position();
    _startPosition = {at.x, at.y, 0.0f};
}

bool DistanceCollisionDecision::MakeADecision() {
    isColliding = false;
    inDistance = false;
    bool spotted = false;
    const char* outLine = nullptr;
    if (collisionType == CollisionType::Circle) {
        // Only x is mirrored: (2, 1) becomes (-2, 1) when facing left.
        engine::Vector2 direction{Facing() * circlePosition.x, circlePosition.y};
        circleCastHit =
            engine::Physics2D::CircleCast(_startPosition.xy(), CircleRadius, direction, CircleRange, layerMask);
        // autoPlay forces a positive answer here but has no effect on the box.
        spotted = inDistance = circleCastHit || autoPlay;
        if (!spotted) outLine = "Out of circle collision zone";
    } else {
        // The cast distance is 0, so the box is tested where it stands despite the downward
        // direction.
        raycastHit = engine::Physics2D::BoxCast(BoxCentre(), {boxCastWidth, boxCastHeight}, 0.0f, {0.0f, -1.0f}, 0.0f,
                                                layerMask);
        spotted = isColliding = static_cast<bool>(raycastHit);
        if (!spotted) outLine = "Out of box collision zone";
    }
    // The line is a debug aid: written when the target leaves the zone, not every tick after.
    if (outLine && !_reportedOut) engine::Log::Info(outLine);
    // Hit, miss, miss, hit, miss writes two lines, one for each first miss.
    _reportedOut = outLine != nullptr;
    return Report(spotted);
}

void DistanceCollisionDecision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DistanceCollisionDecision, ZoneDecision>("DistanceCollisionDecision")
        .Field("collisionType", &DistanceCollisionDecision::collisionType)
        .Field("CircleRadius", &DistanceCollisionDecision::CircleRadius)
        .Field("CircleRange", &DistanceCollisionDecision::CircleRange)
        .Field("circlePosition", &DistanceCollisionDecision::circlePosition);
}

#pragma once

#include <box2d/box2d.h>

namespace engine {

class PlatformEffector2D;
struct ColliderRecord;

// What hangs off a Box2D fixture: its collider's record and the exact shape that queries test. The
// fixture's own shape may be pulled in by Box2D's skin so that resting bodies touch where they
// appear to; queries use the exact one.
struct FixtureInfo {
    enum class Kind { Polygon, Circle, Chain };

    ColliderRecord* record = nullptr;
    b2Fixture* fixture = nullptr;
    Kind kind = Kind::Polygon;
    b2PolygonShape polygon; // exact, radius 0 (Kind::Polygon)
    b2CircleShape circle;   // exact (Kind::Circle)
    b2PolygonShape body;    // what Box2D collides with (Kind::Polygon)
    PlatformEffector2D* effector = nullptr;

    const b2Shape& exact() const {
        switch (kind) {
        case Kind::Polygon:
            return polygon;
        case Kind::Circle:
            return circle;
        case Kind::Chain:
            break;
        }
        return *fixture->GetShape();
    }
    int childCount() const { return kind == Kind::Chain ? fixture->GetShape()->GetChildCount() : 1; }

    static FixtureInfo* Of(b2Fixture* fixture) {
        return reinterpret_cast<FixtureInfo*>(fixture->GetUserData().pointer);
    }
};

} // namespace engine

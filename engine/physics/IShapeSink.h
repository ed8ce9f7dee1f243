#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsEnums.h"

#include <span>

namespace engine {

// Where a collider describes its shapes, in its own local space (before its transform).
class IShapeSink {
public:
    virtual ~IShapeSink() = default;
    virtual void AddBox(Vector2 center, Vector2 size, float edgeRadius) = 0;
    virtual void AddCircle(Vector2 center, float radius) = 0;
    virtual void AddCapsule(Vector2 center, Vector2 size, CapsuleDirection2D direction) = 0;
    // A simple polygon, convex or not, in either winding.
    virtual void AddPolygon(std::span<const Vector2> points) = 0;
    virtual void AddChain(std::span<const Vector2> points, bool loop, float edgeRadius) = 0;
};

} // namespace engine

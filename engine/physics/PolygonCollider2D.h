#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// A simple polygon, convex or not (split into convex pieces), points around `offset`.
class PolygonCollider2D final : public Collider2D {
public:
    static void Reflect(TypeRegistry& registry);

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(IShapeSink& sink) const override;
    std::string Validate() const override;

private:
    std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable std::vector<Vector2> _shifted;
};

} // namespace engine

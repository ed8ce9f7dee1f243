/*
 * Declares a collider whose state is a list of points and a thickness.
 */
#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// An open line through `points` (around `offset`), thickened by `edgeRadius`.
class EdgeCollider2D final : public Collider2D {
public:
    static void Reflect(TypeRegistry& registry);

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    float edgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(IShapeSink& sink) const override;
    std::string Validate() const override;

private:
    // A flat line one unit long, which already meets the two-point minimum.
    std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float _edgeRadius = 0.0f;
    // Scratch list for BuildShapes, mutable because that method is const; refilled on each call.
    mutable std::vector<Vector2> _shifted;
};

} // namespace engine

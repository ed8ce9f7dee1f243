/*
 * Keeps an open line's points and edge radius and hands them to the sink as a chain. Setters
 * check, store and call ShapeChanged, and Validate repeats the checks in Awake.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ColliderChecks.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void EdgeCollider2D::Reflect(TypeRegistry& registry) {
    registry.Add<EdgeCollider2D, Collider2D>("EdgeCollider2D")
        .Field("points", &EdgeCollider2D::_points)
        .Field("edgeRadius", &EdgeCollider2D::_edgeRadius);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    // Fewer than two points, or a point that is not finite, leaves the old line in place.
    if (std::string problem = checks::Points("points", points, 2); !problem.empty()) return Refuse(problem);
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    if (std::string problem = checks::NotNegative("edgeRadius", radius); !problem.empty()) return Refuse(problem);
    _edgeRadius = radius;
    ShapeChanged();
}

// AddChain takes no centre, so the offset is added to each point here: with offset (0, 2) the
// default line runs from (-0.5, 2) to (0.5, 2).
void EdgeCollider2D::BuildShapes(IShapeSink& sink) const {
    _shifted.clear();
    for (Vector2 p : _points) _shifted.push_back(p + offset());
    sink.AddChain(_shifted, false, _edgeRadius);
}

std::string EdgeCollider2D::Validate() const {
    std::string problem = checks::Points("points", _points, 2);
    return problem.empty() ? checks::NotNegative("edgeRadius", _edgeRadius) : problem;
}

} // namespace engine

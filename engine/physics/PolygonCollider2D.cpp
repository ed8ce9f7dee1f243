/*
 * Holds a polygon's points and hands a copy shifted by the collider's offset to the shape sink.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ColliderChecks.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void PolygonCollider2D::Reflect(TypeRegistry& registry) {
    registry.Add<PolygonCollider2D, Collider2D>("PolygonCollider2D").Field("points", &PolygonCollider2D::_points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    // Checked before the old points are replaced, so a refused list leaves the shape as it was.
    if (std::string problem = checks::Points("points", points, 3); !problem.empty()) return Refuse(problem);
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(IShapeSink& sink) const {
    // The scratch list keeps its memory between builds; _points itself stays unshifted.
    _shifted.clear();
    for (Vector2 p : _points) _shifted.push_back(p + offset());
    sink.AddPolygon(_shifted);
}

std::string PolygonCollider2D::Validate() const { return checks::Points("points", _points, 3); }

} // namespace engine

/*
 * Keeps a circle's radius and hands it to the sink as one circle, with the same check in the
 * setter and in Validate.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ColliderChecks.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void CircleCollider2D::Reflect(TypeRegistry& registry) {
    registry.Add<CircleCollider2D, Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::SetRadius(float radius) {
    // Zero, negative, NaN, infinite and above 1e6 are all refused, and the old radius stays.
    if (std::string problem = checks::Positive("radius", radius); !problem.empty()) return Refuse(problem);
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(IShapeSink& sink) const { sink.AddCircle(offset(), _radius); }

std::string CircleCollider2D::Validate() const { return checks::Positive("radius", _radius); }

} // namespace engine

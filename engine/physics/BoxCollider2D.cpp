/*
 * Keeps a box's size and edge radius and hands them to the sink as one box. Each setter checks,
 * stores, then calls ShapeChanged; a refused value is logged and the old one stays. Validate makes
 * the same checks in Awake, for values that did not come through a setter.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ColliderChecks.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void BoxCollider2D::Reflect(TypeRegistry& registry) {
    registry.Add<BoxCollider2D, Collider2D>("BoxCollider2D")
        .Field("size", &BoxCollider2D::_size)
        .Field("edgeRadius", &BoxCollider2D::_edgeRadius);
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (std::string problem = checks::PositiveSize("size", size); !problem.empty()) return Refuse(problem);
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    if (std::string problem = checks::NotNegative("edgeRadius", radius); !problem.empty()) return Refuse(problem);
    _edgeRadius = radius;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(IShapeSink& sink) const { sink.AddBox(offset(), _size, _edgeRadius); }

// Reports the first problem only: size (0, 1) with edge radius -1 complains about the size alone.
std::string BoxCollider2D::Validate() const {
    std::string problem = checks::PositiveSize("size", _size);
    return problem.empty() ? checks::NotNegative("edgeRadius", _edgeRadius) : problem;
}

} // namespace engine

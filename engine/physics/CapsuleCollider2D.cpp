/*
 * Keeps a capsule's size and direction and hands them to the sink as one capsule. Setters store
 * the value and then call ShapeChanged, so that a collider in the world is rebuilt; Validate
 * covers both fields when the collider awakes.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/ColliderChecks.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void CapsuleCollider2D::Reflect(TypeRegistry& registry) {
    registry.Add<CapsuleCollider2D, Collider2D>("CapsuleCollider2D")
        .Field("size", &CapsuleCollider2D::_size)
        .Field("direction", &CapsuleCollider2D::_direction);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (std::string problem = checks::PositiveSize("size", size); !problem.empty()) return Refuse(problem);
    _size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(IShapeSink& sink) const { sink.AddCapsule(offset(), _size, _direction); }

std::string CapsuleCollider2D::Validate() const {
    // An enum field can hold a number that matches neither enumerator, so the direction is checked
    // before the size.
    if (_direction != CapsuleDirection2D::Vertical && _direction != CapsuleDirection2D::Horizontal) {
        return "direction must be 0 (vertical) or 1 (horizontal)";
    }
    return checks::PositiveSize("size", _size);
}

} // namespace engine

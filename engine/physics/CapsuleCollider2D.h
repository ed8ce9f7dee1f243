#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A capsule filling `size`: round at the ends of its long axis (`direction`).
class CapsuleCollider2D final : public Collider2D {
public:
    static void Reflect(TypeRegistry& registry);

    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(IShapeSink& sink) const override;
    std::string Validate() const override;

private:
    Vector2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

} // namespace engine

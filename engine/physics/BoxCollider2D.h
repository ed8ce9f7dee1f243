#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` around `offset`; a positive edge radius rounds it and grows it by that much.
class BoxCollider2D final : public Collider2D {
public:
    static void Reflect(TypeRegistry& registry);

    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    float edgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(IShapeSink& sink) const override;
    std::string Validate() const override;

private:
    Vector2 _size{1.0f, 1.0f};
    float _edgeRadius = 0.0f;
};

} // namespace engine

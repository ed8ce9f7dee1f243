#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around `offset`, scaled by the larger of its transform's two scales.
class CircleCollider2D final : public Collider2D {
public:
    static void Reflect(TypeRegistry& registry);

    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(IShapeSink& sink) const override;
    std::string Validate() const override;

private:
    float _radius = 0.5f;
};

} // namespace engine

#pragma once

#include "engine/ui/Image.h"

#include <memory>

namespace engine {
class Material;
class TypeRegistry;
} // namespace engine

// An image drawn only where the ellipse mask above it is not: the cover with a round hole of the
// circle transition.
class CircleMaskUI : public engine::Image {
public:
    static constexpr int kStencilNotEqual = 6;

    CircleMaskUI();
    ~CircleMaskUI() override;

    // The material it renders with: the plain one with the stencil test inverted. Made once and
    // kept, since it is asked for on every draw.
    engine::Material* materialForRendering();

    static void Reflect(engine::TypeRegistry& registry);

private:
    std::unique_ptr<engine::Material> _maskMaterial;
};

// The codex's details page holds no behaviour of its own.
class EnemyCodexDetailsScreen : public engine::Behaviour {
public:
    static void Reflect(engine::TypeRegistry& registry);
};

#pragma once

#include "engine/asset/Asset.h"

namespace engine {

class TypeRegistry;

// Surface response shared by colliders and bodies: friction (mixed as the square root of the
// product) and bounciness (the larger of the two wins).
class PhysicsMaterial2D : public DataAsset {
public:
    static void Reflect(TypeRegistry& registry);

    float friction = 0.4f;
    float bounciness = 0.0f;

    // Negative or non-finite values are refused with an error and replaced by the defaults.
    void OnLoaded() override;
};

} // namespace engine

/*
 * Repairs unusable numbers in a surface material after loading and describes its fields to the
 * type registry.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>

namespace engine {

void PhysicsMaterial2D::OnLoaded() {
    // The sign test alone would turn away NaN but let positive infinity through, hence isfinite.
    // Zero is accepted.
    if (!(std::isfinite(friction) && friction >= 0.0f)) {
        Log::Error("PhysicsMaterial2D '" + path() + "': friction must be 0 or more; 0.4 is used");
        friction = 0.4f;
    }
    if (!(std::isfinite(bounciness) && bounciness >= 0.0f)) {
        Log::Error("PhysicsMaterial2D '" + path() + "': bounciness must be 0 or more; 0 is used");
        bounciness = 0.0f;
    }
}

void PhysicsMaterial2D::Reflect(TypeRegistry& registry) {
    registry.Add<PhysicsMaterial2D, DataAsset>("PhysicsMaterial2D")
        .Field("friction", &PhysicsMaterial2D::friction)
        .Field("bounciness", &PhysicsMaterial2D::bounciness);
}

} // namespace engine

#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine {

void PhysicsMaterial2D::OnLoaded() {
    if (!(std::isfinite(friction) && friction >= 0.0f)) {
        Log::Error("PhysicsMaterial2D '" + path() + "': friction must be 0 or more; 0.4 is used");
        friction = 0.4f;
    }
    if (!(std::isfinite(bounciness) && bounciness >= 0.0f)) {
        Log::Error("PhysicsMaterial2D '" + path() + "': bounciness must be 0 or more; 0 is used");
        bounciness = 0.0f;
    }
}

} // namespace engine

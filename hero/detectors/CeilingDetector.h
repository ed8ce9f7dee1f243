#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
class Collider2D;
class TypeRegistry;
} // namespace engine

// Something above the hero's head: a circle at the detector's position plus an offset.
class CeilingDetector : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    bool isHittingCeiling = false;
    engine::Vector2 position;
    float collisionRadius = 3.0f;

    void CheckIsHittingCeiling();
    static void Reflect(engine::TypeRegistry& registry);

private:
    std::array<engine::Ref<engine::Collider2D>, 1> _colliders;
};

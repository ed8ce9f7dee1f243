#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
class Collider2D;
class TypeRegistry;
} // namespace engine

// A magnet: each frame the first attractable collectible in reach is set flying to the hero.
class CollectibleDetector : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    engine::Vector2 position;
    float collisionRadius = 3.0f;
    engine::Color gizmoColor;

    void Update() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    std::array<engine::Ref<engine::Collider2D>, 20> _colliders;
    int _numColliders = 0;
};

#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Prefab;
class TypeRegistry;
} // namespace engine

// A point that fires when it is switched on: one pooled bullet of `bulletPrefab` from its place at
// `velocity`, x mirrored by its own x scale; it switches itself off on the next frame, ready again.
class FirePoint : public engine::Behaviour {
public:
    engine::Prefab* bulletPrefab = nullptr;
    engine::Vector2 velocity{0, -120};

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};

#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TilemapCollider2D;
class TypeRegistry;
} // namespace engine

// Switches its tile layer's collider on and off, as a scene response.
class TogglePlatforms : public engine::Behaviour {
public:
    engine::Ref<engine::TilemapCollider2D> tilemapCollider; // its own, taken at creation

    void EnablePlatform();
    void DisablePlatform();

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);
};

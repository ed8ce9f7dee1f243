#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Tilemap;
class TilemapCollider2D;
class TypeRegistry;
} // namespace engine

// Switches its tile layer's collider on and off, as a scene response. The layer's tiles show
// which: drawn as the map draws them while solid, faint (`offAlpha` of that) while not.
class TogglePlatforms : public engine::Behaviour {
public:
    engine::Ref<engine::TilemapCollider2D> tilemapCollider; // its own, taken at creation
    float offAlpha = 0.3f;

    void EnablePlatform();
    void DisablePlatform();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ShowSolid(bool solid);

    // The layer's tiles: on this object, or on the layer a map puts the collider under.
    engine::Ref<engine::Tilemap> _tiles;
    float _solidAlpha = 1.0f;
};

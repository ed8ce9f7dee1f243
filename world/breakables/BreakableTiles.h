#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Tilemap;
class TilemapCollider2D;
class TypeRegistry;
} // namespace engine
class BreakableTileDataSO;

// A tile layer whose cells fireballs and thrown knives break: each touched cell is cleared from
// the picture and from the collider, which rebuilds itself before the next step.
class BreakableTiles : public engine::Behaviour {
public:
    BreakableTileDataSO* breakableTileData = nullptr;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void BreakAt(engine::Vector2 hitPosition);

    engine::Ref<engine::Tilemap> breakableTilemap;
    engine::Ref<engine::TilemapCollider2D> _collider;
};

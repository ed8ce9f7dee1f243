/*
 * Keeps a tile layer's alpha in step with its collider. Awake finds both and remembers the solid
 * alpha, Start shows the collider's initial state, and later calls change collider and alpha
 * together; without a collider they do nothing.
 */
#include "world/platforms/TogglePlatforms.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Tilemap.h"

void TogglePlatforms::Awake() {
    tilemapCollider = GetComponent<engine::TilemapCollider2D>();
    engine::Tilemap* tiles = GetComponent<engine::Tilemap>();
    if (!tiles && transform().parent()) tiles = transform().parent()->gameObject().GetComponent<engine::Tilemap>();
    _tiles = tiles;
    if (tiles) _solidAlpha = tiles->color.a;
}

void TogglePlatforms::Start() {
    if (tilemapCollider) ShowSolid(tilemapCollider->enabled());
}

void TogglePlatforms::EnablePlatform() {
    if (!tilemapCollider) return;
    tilemapCollider->SetEnabled(true);
    ShowSolid(true);
}

void TogglePlatforms::DisablePlatform() {
    if (!tilemapCollider) return;
    tilemapCollider->SetEnabled(false);
    ShowSolid(false);
}

void TogglePlatforms::ShowSolid(bool solid) {
    engine::Tilemap* tiles = _tiles.Get();
    if (!tiles) return;
    engine::Color look = tiles->color;
    // Scales the remembered alpha, not the current one, so repeated calls do not dim further: with
    // 0.8 and an offAlpha of 0.3, off gives 0.24 and on gives 0.8 again.
    look.a = solid ? _solidAlpha : _solidAlpha * offAlpha;
    tiles->SetColor(look);
}

void TogglePlatforms::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TogglePlatforms, engine::Behaviour>("TogglePlatforms")
        .Field("offAlpha", &TogglePlatforms::offAlpha)
        .Method("EnablePlatform", &TogglePlatforms::EnablePlatform)
        .Method("DisablePlatform", &TogglePlatforms::DisablePlatform);
}

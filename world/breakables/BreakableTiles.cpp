/*
 * Breaks single tiles out of a tilemap layer when a fireball or throwing knife hits it. Start
 * finds the drawn tiles and their collider, a collision turns each contact into a point inside a
 * tile, and BreakAt removes that tile and plays the effects named in the shared tile data.
 */
#include "world/breakables/BreakableTiles.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/data/BreakableDataSO.h"
#include "core/utils/Utils.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Tilemap.h"

void BreakableTiles::Start() {
    // A map keeps a layer's collider on a child of the layer's tiles.
    engine::Tilemap* tiles = GetComponent<engine::Tilemap>();
    if (!tiles && transform().parent()) tiles = transform().parent()->gameObject().GetComponent<engine::Tilemap>();
    breakableTilemap = tiles;
    _collider = GetComponent<engine::TilemapCollider2D>();
}

void BreakableTiles::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject->CompareTag("Fireball_Bullet") && !collision.gameObject->CompareTag("Throwing_Knife"))
        return;
    // The normal points from the projectile into this layer: a small step along it lands inside
    // the tile that was struck.
    for (const engine::ContactPoint2D& contact : collision.contacts) BreakAt(contact.point + contact.normal * 0.01f);
}

// Expects a point already moved off the tile's edge: a contact at x 3.0 with normal (1, 0) arrives
// as 3.01.
void BreakableTiles::BreakAt(engine::Vector2 hitPosition) {
    if (breakableTilemap) breakableTilemap->ClearTile(breakableTilemap->WorldToCell({hitPosition.x, hitPosition.y, 0}));
    // Picture and collider hold separate cells, so both are cleared; otherwise an unseen tile
    // would still block.
    if (_collider) _collider->SetTile(_collider->WorldToCell(hitPosition), false);
    // Without data the tile still breaks, just with no explosion or shake.
    if (!breakableTileData) return;
    const BreakableTileDataSO& data = *breakableTileData;
    engine::Vector3 at{hitPosition.x, hitPosition.y, 0};
    if (!data.ExplosionPrefabName.empty()) Utils::AnimatedTileExplosion(data.ExplosionPrefabName, at);
    if (!data.ExplosionParticlesPrefabName.empty()) Utils::ParticleTileExplosion(data.ExplosionParticlesPrefabName, at);
    if (data.ExplosionShake) {
        // The stop must come first, or it would act on the shake just requested.
        CameraNoiseShake::StopCamera();
        CameraNoiseShake::ShakeCamera(data.ExplosionShakeIntensity, data.ExplosionShakeFrequency,
                                      data.ExplosionShakeTimer);
    }
}

void BreakableTiles::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BreakableTiles, engine::Behaviour>("BreakableTiles")
        .Field("breakableTileData", &BreakableTiles::breakableTileData);
}

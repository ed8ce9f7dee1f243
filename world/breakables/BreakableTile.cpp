/*
 * Takes a block from full health to its explosion, with the looks, effects and score read from a
 * shared data asset. Start copies the hit points and picks the sprite, GetHit lowers the health,
 * and ExplodeTile plays the effects, switches the object off and pays the score. Without the data
 * asset a hit still raises OnGetHit, but the block neither changes its look nor explodes.
 */
#include "world/breakables/BreakableTile.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/data/BreakableDataSO.h"
#include "core/effects/DynamicText.h"
#include "core/pools/PoolManager.h"
#include "core/utils/Utils.h"
#include "core/values/IntVariable.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"

void BreakableTile::Start() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    if (!breakableTileData) return;
    // The text is fixed here, while ExplodeTile adds ScorePoints read from the asset at that
    // moment, so a change to the asset in between would show one number and score another.
    _scoreAmount = std::to_string(breakableTileData->ScorePoints);
    _health = breakableTileData->HitPoints;
    if (!_sprite) return;
    // A Swamp block, or a Snow block with fewer than two winter sprites, keeps the sprite its
    // renderer already has.
    if (environmentType == EnvironmentType::Regular) {
        _sprite->sprite = breakableTileData->TileSprite;
    } else if (environmentType == EnvironmentType::Snow && breakableTileData->WinterTileSprites.size() >= 2) {
        _sprite->sprite = breakableTileData->WinterTileSprites[static_cast<std::size_t>(engine::Random::Range(0, 2))];
    }
}

void BreakableTile::GetHit(engine::GameObject*, int damage, engine::Vector2) {
    // With 3 hit points and hits of 1, the health goes 2, 1, 0: the first two hits show the
    // damaged sprite and the third explodes the block.
    _health -= damage;
    OnGetHit.Invoke();
    if (_health <= 0)
        ExplodeTile();
    else if (_sprite && breakableTileData)
        _sprite->sprite = breakableTileData->TileDamageSprite;
}

void BreakableTile::ExplodeTile() {
    // The object is switched off below, so a further hit on an exploded block stops here and
    // cannot score twice.
    if (!gameObject().activeSelf() || !breakableTileData) return;
    const BreakableTileDataSO& data = *breakableTileData;
    if (!data.ExplosionPrefabName.empty())
        Utils::AnimatedExplosion(data.ExplosionPrefabName, &transform(), data.ImpactSound, {0, 0, 0});
    if (!data.ExplosionParticlesPrefabName.empty())
        Utils::ParticleTileExplosion(data.ExplosionParticlesPrefabName, transform().position());
    if (data.ExplosionShake) {
        CameraNoiseShake::StopCamera();
        CameraNoiseShake::ShakeCamera(data.ExplosionShakeIntensity, data.ExplosionShakeFrequency,
                                      data.ExplosionShakeTimer);
    }
    // Listeners cannot count on this event for every explosion: it is skipped when the draw is 1.
    if (engine::Random::Range(1, 4) > 1) OnExplode.Invoke();
    gameObject().SetActive(false);
    // A block worth nothing leaves the score alone and shows no text.
    if (data.ScorePoints <= 0) return;
    if (gameScore) gameScore->ApplyChange(data.ScorePoints);
    PoolManager* pools = PoolManager::singleton.Get();
    auto* text = pools && dynamicTextPrefab
                     ? pools->ReuseComponent<DynamicText>(dynamicTextPrefab, transform().position(), {})
                     : nullptr;
    if (!text) return;
    text->gameObject().SetActive(true);
    text->FadeText("out", _scoreAmount);
}

void BreakableTile::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BreakableTile, engine::Behaviour>("BreakableTile")
        .Field("environmentType", &BreakableTile::environmentType)
        .Field("breakableTileData", &BreakableTile::breakableTileData)
        .Field("gameScore", &BreakableTile::gameScore)
        .Field("dynamicTextPrefab", &BreakableTile::dynamicTextPrefab)
        .Field("OnGetHit", &BreakableTile::OnGetHit)
        .Field("OnExplode", &BreakableTile::OnExplode);
}

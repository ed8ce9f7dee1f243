/*
 * Drops a chained object once and settles it when it lands. Start dresses the falling object in
 * the sprite for its environment and type. OnUpdate polls the fall flag and, the first time it
 * finds it set, switches off the listed scripts and runs DropObject, which frees the body and
 * removes the chain. DoGroundCollision handles the landing and is registered by name: it takes the
 * damage data from a smooth object, freezes one that can't be pushed, and sets off the sound,
 * explosions and camera shake.
 */
#include "world/hazards/ChainedFallingObject.h"

#include "engine/physics/LayerMask.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/camera/CameraNoiseShake.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "core/pools/Pool.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "world/damage/AgentCollision.h"

namespace {
// Does nothing without a tag, a pool or an object from the pool, so explosions are optional for
// the caller.
void PlaceExplosion(const std::string& tag, engine::Vector3 at) {
    if (tag.empty()) return;
    Pool* pool = Pool::singleton.Get();
    if (engine::GameObject* explosion = pool ? pool->Get(tag) : nullptr) explosion->transform().SetPosition(at);
}
} // namespace

// Every type other than Smooth counts as spiked, and caveEnvironment matters only in snow: a
// spiked object in a snowy cave gets spikedWinterSpriteCave, while one in a swamp gets
// spikedSpriteVine whatever the flag says. An environment value outside the three cases yields
// null.
engine::Sprite* ChainedFallingObject::ChosenSprite() const {
    const bool smooth = fallingObjectType == FallingObjectType::Smooth;
    switch (environmentType) {
    case EnvironmentType::Regular:
        return smooth ? smoothSprite : spikedSprite;
    case EnvironmentType::Snow:
        if (caveEnvironment) return smooth ? smoothWinterSpriteCave : spikedWinterSpriteCave;
        return smooth ? smoothWinterSprite : spikedWinterSprite;
    case EnvironmentType::Swamp:
        return smooth ? smoothSpriteVine : spikedSpriteVine;
    }
    return nullptr;
}

void ChainedFallingObject::Start() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    if (!fallingObject) return;
    engine::Sprite* chosen = ChosenSprite();
    auto* look = fallingObject->GetComponent<engine::SpriteRenderer>();
    // An unassigned sprite leaves the one already on the renderer in place.
    if (look && chosen) look->SetSprite(chosen);
}

void ChainedFallingObject::OnEnable() { _registration.Join(GameLogicSingletonComponent::singleton.Get(), *this); }

void ChainedFallingObject::OnDisable() { _registration.Leave(*this); }

void ChainedFallingObject::OnDestroy() { OnDisable(); }

void ChainedFallingObject::OnUpdate(float /*deltaTime*/) {
    if (!_canfall || _didfall) return;
    // Latched before the drop, so OnUpdate triggers it once even if the fall flag stays set or no
    // falling object is assigned.
    _didfall = true;
    for (const auto& script : disableScripts)
        if (script) script->SetEnabled(false);
    DropObject();
}

void ChainedFallingObject::DropObject() {
    if (!fallingObject) return;
    DropObjectEvent.Invoke();
    if (_sprite) _sprite->SetEnabled(false);
    PlaceExplosion(chainExplosionPrefabName, transform().position());
    if (auto* body = fallingObject->GetComponent<engine::Rigidbody2D>())
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    for (const auto& link : chainLinks) {
        if (!link) continue;
        link->SetActive(false);
        PlaceExplosion(chainExplosionPrefabName, link->transform().position());
    }
}

void ChainedFallingObject::DoGroundCollision() {
    if (!fallingObject) return;
    // Only a smooth object gives up its damage on landing; a spiked one keeps its layer and its
    // AgentCollision untouched.
    if (fallingObjectType == FallingObjectType::Smooth) {
        // Off the hazards' layer onto one the hero stands on, or pushes when it can be pushed
        // (this project's layer 16 carries the hero's own projectiles, which pass through the hero).
        const int landed = engine::LayerMask::NameToLayer(isPushable ? "Pushables" : "Solid");
        // A negative index means there is no layer of that name, and the object then stays on its
        // current one.
        if (landed >= 0) fallingObject->SetLayer(landed);
        if (auto* damage = fallingObject->GetComponent<AgentCollision>()) {
            damage->SetEnabled(false);
            // With the data cleared too, enabling the component again doesn't by itself bring the
            // damage data back.
            damage->DeadlyObstacleData = nullptr;
            damage->EnemyData = nullptr;
        }
    }
    // A pushable object keeps the dynamic body it fell with so it can still be moved; any other
    // becomes immovable where it landed.
    if (!isPushable) {
        if (auto* body = fallingObject->GetComponent<engine::Rigidbody2D>())
            body->SetBodyType(engine::RigidbodyType2D::Static);
    }
    if (audioEvent && audioSource) audioEvent->Play(audioSource.Get());
    // The points go to SetPosition unchanged, with no offset from the landed object, so they don't
    // follow where it comes down.
    for (engine::Vector3 point : groundExplosionPoints) PlaceExplosion(groundExplosionPrefabName, point);
    CameraNoiseShake::ShakeCamera(cameraShakeIntensity, cameraShakeFrequency, cameraShakeTimer);
}

void ChainedFallingObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ChainedFallingObject, engine::Behaviour>("ChainedFallingObject")
        .Field("environmentType", &ChainedFallingObject::environmentType)
        .Field("fallingObjectType", &ChainedFallingObject::fallingObjectType)
        .Field("isPushable", &ChainedFallingObject::isPushable)
        .Field("caveEnvironment", &ChainedFallingObject::caveEnvironment)
        .Field("chainLinks", &ChainedFallingObject::chainLinks)
        .Field("disableScripts", &ChainedFallingObject::disableScripts)
        .Field("fallingObject", &ChainedFallingObject::fallingObject)
        .Field("chainExplosionPrefabName", &ChainedFallingObject::chainExplosionPrefabName)
        .Field("groundExplosionPoints", &ChainedFallingObject::groundExplosionPoints)
        .Field("groundExplosionPrefabName", &ChainedFallingObject::groundExplosionPrefabName)
        .Field("smoothSprite", &ChainedFallingObject::smoothSprite)
        .Field("smoothWinterSprite", &ChainedFallingObject::smoothWinterSprite)
        .Field("smoothWinterSpriteCave", &ChainedFallingObject::smoothWinterSpriteCave)
        .Field("spikedSprite", &ChainedFallingObject::spikedSprite)
        .Field("spikedWinterSprite", &ChainedFallingObject::spikedWinterSprite)
        .Field("spikedWinterSpriteCave", &ChainedFallingObject::spikedWinterSpriteCave)
        .Field("smoothSpriteVine", &ChainedFallingObject::smoothSpriteVine)
        .Field("spikedSpriteVine", &ChainedFallingObject::spikedSpriteVine)
        .Field("audioSource", &ChainedFallingObject::audioSource)
        .Field("audioEvent", &ChainedFallingObject::audioEvent)
        .Field("cameraShakeTimer", &ChainedFallingObject::cameraShakeTimer)
        .Field("cameraShakeIntensity", &ChainedFallingObject::cameraShakeIntensity)
        .Field("cameraShakeFrequency", &ChainedFallingObject::cameraShakeFrequency)
        .Field("DropObjectEvent", &ChainedFallingObject::DropObjectEvent)
        .Method("DropObjectExternal", &ChainedFallingObject::DropObjectExternal)
        .Method("DoGroundCollision", &ChainedFallingObject::DoGroundCollision);
}

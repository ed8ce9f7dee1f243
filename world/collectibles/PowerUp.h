#pragma once

#include "core/interfaces/ISpawnedItem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/collectibles/PickupType.h"

#include <string>

namespace engine {
class BoxCollider2D;
class GameObject;
class Prefab;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

class BoxDetector;
class GameBoolEvent;
class IntVariable;
class SimpleAudioEvent;

// A score pickup that raises an event when it is taken; its detector, bound in the scene, takes it.
class PowerUp : public engine::Behaviour, public IPickupable, public ISpawnedItem {
public:
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Prefab* collectiblePrefab = nullptr;
    engine::Prefab* dynamicTextPrefab = nullptr;
    SimpleAudioEvent* powerupAudioEvent = nullptr;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<BoxDetector> boxDetector; // sees the hero; its enter event takes the power-up
    PickupType pickupType = PickupType::powerup;
    std::string explosionPrefabName;
    bool environmentPowerUp = false;
    bool poolable = false;
    bool displayScoreAmount = false;
    int scoreAmount = 100;
    float collisionDelayTime = 0.1f;
    IntVariable* gameScore = nullptr;
    GameBoolEvent* PowerupPickupEvent = nullptr;

    PickupType DetectPickupType() const override { return pickupType; }
    engine::Prefab* CollectiblePrefab() const { return collectiblePrefab; }
    engine::Rigidbody2D* RigidBody() const { return rigidBody.Get(); }

    void ActivatePowerUp();
    // Lets the detector see the hero at once.
    void CanCollide();
    void StartCollisionDelay() override;
    void AllowCollision() override { CanCollide(); }
    engine::Rigidbody2D* LaunchBody() override { return rigidBody.Get(); }

    void Start() override;
    void Update() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    void ApplyScore();
    void DestroyPowerup();

    bool _collisionDelay = false;
    float _timer = 0.0f;
};

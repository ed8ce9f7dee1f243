/*
 * Pickup is governed by two separate flags: _canCollide, which callers and the delay timer open or
 * close, and _collected, which marks an item as taken until it is next enabled. The physics test
 * runs only when the first is true and the second false. Spawners work through the ISpawnedItem
 * methods, which give them the body to launch and the choice between a delayed and an immediate
 * pickup.
 */
#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "core/interfaces/ISpawnedItem.h"
#include "core/values/References.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "world/collectibles/PickupType.h"

#include <array>

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
class Light2D;
class Prefab;
class Rigidbody2D;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

class CollectibleDataSO;
class CollectibleGameEvent;
class GameEvent;
class IntVariable;
class KeyConfigDataSO;
class LevelDataSO;
class SpriteAnimatorController;

// One item the hero takes by touching it: a weapon, a key, a gem, a coin or health, as its data
// says. A box under the item is tested against the hero every physics step.
class Collectible : public engine::Behaviour, public IPickupable, public IUpdateable, public ISpawnedItem {
public:
    LevelDataSO* levelData = nullptr;
    CollectibleDataSO* collectibleData = nullptr;
    // Names of bought items; the coin and gem boosters are looked up here at each such pickup.
    ListReference itemsPurchasedRef;
    // Look and colour of a key; read only when the data's type is Key.
    KeyConfigDataSO* keyConfigData = nullptr;
    engine::Ref<SpriteAnimatorController> spriteAnimator; // plays a key's frames
    // Turned off when a weapon, health or key is taken; gems and coins leave it alone.
    engine::Ref<engine::Light2D> lightSource;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    IntVariable* coinsCollected = nullptr;
    IntVariable* gemsCollected = nullptr;
    IntVariable* gameScore = nullptr;
    engine::Prefab* dynamicTextPrefab = nullptr;
    PickupType pickupType = PickupType::collectible;
    // Removed in place of this object when set; items placed in the level ignore it.
    engine::Ref<engine::GameObject> parentObject;
    // Seconds, counted in OnUpdate after StartCollisionDelay.
    float collisionDelayTime = 0.2f;
    bool environmentCollectible = false; // placed in the level: hidden when taken, never delayed
    bool displayScoreAmount = false;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    // Tinted with the key's light colour in Start.
    engine::Ref<engine::Light2D> objectLight;
    // Layers the pickup box looks at; a collider on one of them is treated as the toucher.
    engine::LayerMask layerMask;
    GameEvent* updateMainUIEvent = nullptr;
    CollectibleGameEvent* gemCollectedEvent = nullptr;
    // Offset of the box centre from the item, in world units.
    engine::Vector2 boxPosition;
    float boxCastWidth = 1;
    float boxCastHeight = 1;
    engine::Callback<Collectible*> OnPickUp;

    PickupType DetectPickupType() const override { return pickupType; }
    const CollectibleDataSO* CollectibleData() const { return collectibleData; }
    engine::Rigidbody2D* RigidBody() const { return rigidBody.Get(); }
    bool CanCollide() const { return _canCollide; }
    bool Collected() const { return _collected; }

    // Tests nothing: it sets the pickup gate to the given value.
    void CheckForCollision(bool value) { _canCollide = value; }
    void StartCollisionDelay() override;
    // Opens the gate at once, without stopping a running delay or enabling boxCollider.
    void AllowCollision() override { _canCollide = true; }
    engine::Rigidbody2D* LaunchBody() override { return rigidBody.Get(); }
    void OnUpdate(float deltaTime) override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    UpdateRegistration _registration; // the registry it joined: leaving it searches nothing
    void PerformPickup(engine::Collider2D& collider);
    void DoPickup();
    void ItemCollected();
    void DestroyCollectible();
    void CountPickup();
    void Register(bool on);

    bool _collected = false;
    // Room for one result, so a step deals with one toucher at most.
    std::array<engine::Ref<engine::Collider2D>, 1> _colliders{};
    // False until Start, so no item is taken before its box is set.
    bool _canCollide = false;
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Vector3 _boxPosition;
    engine::Vector2 _boxCastSize{1, 1};
    bool _startCollisionDelay = false;
    float _timer = 0.0f;
};

/*
 * While enabled, an item belongs to the shared update registry, and while it may collide each
 * physics step looks for one collider in its box. A hit goes to PerformPickup, which hands a
 * weapon or health to the toucher; DoPickup then marks the item taken, scores it, removes it and
 * tells the listeners, and CountPickup adds coins or gems last. Pooled items are used again, so
 * the taken mark and the delay are reset in OnEnable and OnDisable, not in Start.
 */
#include "world/collectibles/Collectible.h"

#include "core/data/CollectibleDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/effects/DynamicText.h"
#include "core/events/CollectibleGameEvent.h"
#include "core/events/GameEvent.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolManager.h"
#include "core/utils/Utils.h"
#include "core/values/IntVariable.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "hero/weapons/WeaponData.h"
#include "world/props/SpriteAnimatorController.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Matches the whole item name exactly; with no list bound, nothing counts as bought.
bool Purchased(const ListReference& list, const char* item) {
    if (!list.Variable) return false;
    const auto& bought = list.Value();
    return std::find(bought.begin(), bought.end(), item) != bought.end();
}

} // namespace

void Collectible::Awake() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    if (!_sprite) _sprite = GetComponentInChildren<engine::SpriteRenderer>(true);
}

// Does nothing when already in the wanted state, so OnEnable followed by Start joins once, and
// OnDisable followed by OnDestroy leaves once.
void Collectible::Register(bool on) {
    if (on == _registration.joined()) return;
    if (on)
        _registration.Join(GameLogicSingletonComponent::singleton.Get(), *this);
    else
        _registration.Leave(*this);
}

void Collectible::OnEnable() {
    Register(true);
    // A pooled item was marked taken on its last use; without this reset FixedUpdate would skip it
    // for good.
    _collected = false;
}

void Collectible::OnDisable() {
    Register(false);
    // Drops a half-run delay, so the next use counts from zero.
    _startCollisionDelay = false;
    _timer = 0.0f;
}

void Collectible::OnDestroy() { Register(false); }

void Collectible::Start() {
    // A pooled item made before the registry woke registers now.
    Register(true);
    _canCollide = true;
    // The box is copied here once; later changes to the public box fields have no effect on the
    // test.
    _boxPosition = {boxPosition.x, boxPosition.y, 0.0f};
    _boxCastSize = {boxCastWidth, boxCastHeight};
    if (collectibleData && collectibleData->CollectibleType == CollectibleType::Key && keyConfigData) {
        // Frames left empty in the key's look are skipped.
        std::vector<engine::Sprite*> frames;
        for (engine::Sprite* frame : keyConfigData->AnimationSprites)
            if (frame) frames.push_back(frame);
        // Set directly as well, so a key without an animator still shows its first frame.
        if (!frames.empty() && _sprite) _sprite->SetSprite(frames.front());
        if (spriteAnimator && !frames.empty()) {
            spriteAnimator->LoadSprites(frames);
            spriteAnimator->PlayAnimation(true);
        }
        if (objectLight) objectLight->SetColor(keyConfigData->LightColor);
    }
}

// Only arms the timer: _canCollide and the box collider keep their state until the count in
// OnUpdate ends.
void Collectible::StartCollisionDelay() { _startCollisionDelay = true; }

// Counts the delay down, then opens pickup and turns the box collider on. The comparison is
// strict: with a delay of 0.2 s and frames of 0.06 s, the fourth frame (0.24) ends it. Items
// placed in the level skip this.
void Collectible::OnUpdate(float deltaTime) {
    if (!_startCollisionDelay || environmentCollectible) return;
    _timer += deltaTime;
    if (_timer <= collisionDelayTime) return;
    _startCollisionDelay = false;
    _timer = 0.0f;
    _canCollide = true;
    if (boxCollider) boxCollider->SetEnabled(true);
}

void Collectible::FixedUpdate() {
    if (!_canCollide || _collected) return;
    engine::Vector3 at = transform().position();
    // The offset is added in world axes and the angle is zero, so the box does not turn with the
    // item: an item at (10, 3) with offset (0, -0.5) tests around (10, 2.5).
    int found = engine::Physics2D::OverlapBoxNonAlloc({at.x + _boxPosition.x, at.y + _boxPosition.y}, _boxCastSize,
                                                      0.0f, std::span(_colliders), layerMask);
    if (found > 0 && _colliders[0]) PerformPickup(*_colliders[0]);
}

void Collectible::PerformPickup(engine::Collider2D& collider) {
    if (!collectibleData) return;
    engine::GameObject& toucher = collider.gameObject();
    switch (collectibleData->CollectibleType) {
    case CollectibleType::Weapon: {
        auto* weapon = dynamic_cast<WeaponSystem::WeaponData*>(collectibleData->WeaponData);
        if (Agent* agent = toucher.GetComponentInParent<Agent>(); agent && weapon) {
            // Only an item that is both of type Weapon and Primary replaces the primary weapon;
            // other combinations are stored.
            if (weapon->weaponType == WeaponType::Weapon && weapon->weaponStatus == WeaponStatus::Primary)
                agent->SwapPrimaryWeapon(weapon);
            else
                agent->StoreWeapon(weapon);
        }
        DoPickup();
        break;
    }
    case CollectibleType::Health: {
        Damageable* health = toucher.GetComponentInParent<Damageable>();
        // At full health the item stays for a later touch.
        if (!health || health->CurrentHealth() >= health->MaxHealth()) return;
        // The missing part is not worked out here: with 2 of 5 health left, ApplyMaxHealth passes
        // 5, so any cap on the sum is up to AddHealth.
        health->AddHealth(collectibleData->ApplyMaxHealth ? health->MaxHealth() : collectibleData->HealthAmount);
        DoPickup();
        break;
    }
    case CollectibleType::Key:
    case CollectibleType::Gem:
    case CollectibleType::Coin:
        DoPickup();
        break;
    }
    // Runs after DoPickup has pooled the item or passed it to Destroy, and still reads its fields
    // and tag, so removal must leave the object alive until this returns. The refused health
    // pickup above returns early and never gets here.
    CountPickup();
}

// Adds to the coin or gem total; other types change nothing. With a booster, a CollectAmount of 1
// counts as 2 and a CollectAmount of 5 as 6.
void Collectible::CountPickup() {
    CollectibleType type = collectibleData->CollectibleType;
    if (type == CollectibleType::Coin && coinsCollected) {
        // A booster adds one item to each pickup; it does not double the amount.
        coinsCollected->ApplyChange(collectibleData->CollectAmount +
                                    (Purchased(itemsPurchasedRef, "2x_coin_booster") ? 1 : 0));
    } else if (type == CollectibleType::Gem && gemsCollected) {
        // Held in one variable so that the event reports the same boosted amount that the counter
        // gains.
        int amount = collectibleData->CollectAmount + (Purchased(itemsPurchasedRef, "2x_gem_booster") ? 1 : 0);
        gemsCollected->ApplyChange(amount);
        if (gemCollectedEvent) gemCollectedEvent->RaiseCollectible(gameObject().tag(), amount);
    }
}

void Collectible::DoPickup() {
    // Set first, because FixedUpdate checks it: an item whose object outlives the pickup is not
    // taken twice.
    _collected = true;
    ItemCollected();
    // Listeners run after removal, so the item they receive is already hidden, pooled or passed to
    // Destroy.
    OnPickUp(this);
    switch (collectibleData->CollectibleType) {
    case CollectibleType::Weapon:
    case CollectibleType::Health:
        if (lightSource) lightSource->SetEnabled(false);
        break;
    case CollectibleType::Key:
        if (lightSource) lightSource->SetEnabled(false);
        // Keys are recorded by colour name and repeats are kept: two keys of one colour make two
        // entries.
        if (levelData && keyConfigData) levelData->KeysCollected.push_back(NameOf(keyConfigData->KeyColor));
        if (updateMainUIEvent) updateMainUIEvent->Raise();
        break;
    case CollectibleType::Gem:
    case CollectibleType::Coin:
        if (updateMainUIEvent) updateMainUIEvent->Raise();
        break;
    }
}

// Shows the explosion, adds the score and floats the score text, all placed from this item's
// transform, and only then removes it. The score is added even when the text is turned off or
// cannot be had; a ScoreAmount of zero or less gives neither.
void Collectible::ItemCollected() {
    if (!collectibleData->ExplosionPrefabName.empty())
        Utils::AnimatedExplosion(collectibleData->ExplosionPrefabName, &transform(),
                                 collectibleData->CollectibleAudioEvent, {0, 0, 0});
    if (collectibleData->ScoreAmount > 0) {
        if (gameScore) gameScore->ApplyChange(collectibleData->ScoreAmount);
        PoolManager* texts = PoolManager::singleton.Get();
        if (displayScoreAmount && dynamicTextPrefab && texts) {
            if (auto* text =
                    texts->ReuseComponent<DynamicText>(dynamicTextPrefab, {}, engine::Quaternion::identity())) {
                text->gameObject().SetActive(true);
                text->transform().SetPosition(transform().position());
                text->FadeText("out", collectibleData->ScoreAmountString);
            }
        }
    }
    DestroyCollectible();
}

void Collectible::DestroyCollectible() {
    if (environmentCollectible) {
        // _collected alone would not keep the item closed, since OnEnable clears it; this gate
        // stays shut when the object is disabled and enabled again.
        _canCollide = false;
        if (_sprite) _sprite->SetEnabled(false);
        return;
    }
    // When a parent is set, the whole parent goes, not just this child.
    engine::GameObject* removed = parentObject ? parentObject.Get() : &gameObject();
    Pool* pool = Pool::singleton.Get();
    // The pool files the object under its own tag, so with a parent set it is the parent's tag
    // that counts. Without a pool, even a poolable item is destroyed.
    if (collectibleData->Poolable && pool)
        pool->Add(removed, removed->tag());
    else
        runtime().Destroy(removed);
}

void Collectible::Reflect(engine::TypeRegistry& registry) {
    using C = Collectible;
    // The private state is not registered; Start derives the box from the three registered box
    // fields.
    registry.Add<C, engine::Behaviour>("Collectible")
        .Field("levelData", &C::levelData)
        .Field("collectibleData", &C::collectibleData)
        .Field("itemsPurchasedRef", &C::itemsPurchasedRef)
        .Field("keyConfigData", &C::keyConfigData)
        .Field("spriteAnimator", &C::spriteAnimator)
        .Field("lightSource", &C::lightSource)
        .Field("rigidBody", &C::rigidBody)
        .Field("coinsCollected", &C::coinsCollected)
        .Field("gemsCollected", &C::gemsCollected)
        .Field("gameScore", &C::gameScore)
        .Field("dynamicTextPrefab", &C::dynamicTextPrefab)
        .Field("pickupType", &C::pickupType)
        .Field("parentObject", &C::parentObject)
        .Field("collisionDelayTime", &C::collisionDelayTime)
        .Field("environmentCollectible", &C::environmentCollectible)
        .Field("displayScoreAmount", &C::displayScoreAmount)
        .Field("boxCollider", &C::boxCollider)
        .Field("objectLight", &C::objectLight)
        .Field("layerMask", &C::layerMask)
        .Field("updateMainUIEvent", &C::updateMainUIEvent)
        .Field("gemCollectedEvent", &C::gemCollectedEvent)
        .Field("boxPosition", &C::boxPosition)
        .Field("boxCastWidth", &C::boxCastWidth)
        .Field("boxCastHeight", &C::boxCastHeight)
        .Method("CheckForCollision", &C::CheckForCollision);
}

#pragma once

#include "core/data/LevelObjectEnums.h"
#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {
class Prefab;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// What one kind of pickup gives: coins, gems, keys, health or a weapon.
class CollectibleDataSO : public engine::DataAsset {
public:
    engine::Prefab* CollectiblePrefab = nullptr;
    ::CollectibleType CollectibleType = ::CollectibleType::Weapon;
    bool Poolable = false; // a picked-up item goes back to the tag pool instead of being destroyed
    int CollectAmount = 1;
    int ScoreAmount = 0;
    std::string ScoreAmountString; // the floating text shown on pickup
    int HealthAmount = 0;
    bool ApplyMaxHealth = false;
    // The weapon of a weapon pickup. The weapon asset family belongs to the hero's layer, which
    // reads this back as its own type.
    engine::DataAsset* WeaponData = nullptr;
    SimpleAudioEvent* CollectibleAudioEvent = nullptr;
    engine::Prefab* ExplosionPrefab = nullptr;
    std::string ExplosionPrefabName; // pool tag of the pickup effect

    static void Reflect(engine::TypeRegistry& registry);
};

// What a drop throws out: how many items, how fast, and which.
class SpawnCollectiblesDataSO : public engine::DataAsset {
public:
    std::string RewardMessage;
    int MinSpawnAmount = 2; // range on "easy"
    int MaxSpawnAmount = 10;
    int MinSpawnAmountHard = 2; // range on any other difficulty
    int MaxSpawnAmountHard = 10;
    engine::Vector2 MinVelocity{-90, 60};
    engine::Vector2 MaxVelocity{90, 120};
    engine::Prefab* SingleCollectible = nullptr; // its tag is the pool tag
    std::vector<engine::Prefab*> MultipleCollectibles;

    static void Reflect(engine::TypeRegistry& registry);
};

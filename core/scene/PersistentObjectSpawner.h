#pragma once

#include "engine/object/Behaviour.h"

#include <vector>

namespace engine {
class Prefab;
class TypeRegistry;
} // namespace engine

// Makes, once per run, the objects that live across scene loads (whichever scene first holds a
// spawner makes them).
class PersistentObjectSpawner : public engine::Behaviour {
public:
    std::vector<engine::Prefab*> persistentObjectPrefabs;
    static inline bool hasSpawned = false;

    void Awake() override;
    void OnApplicationQuit() override { hasSpawned = false; }

    static void Reflect(engine::TypeRegistry& registry);
};

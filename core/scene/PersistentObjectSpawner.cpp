/*
 * Instantiates the listed prefabs and keeps the results across scene loads, guarded by a flag that
 * all spawners share.
 */
#include "core/scene/PersistentObjectSpawner.h"

#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"

void PersistentObjectSpawner::Awake() {
    if (hasSpawned) return;
    for (engine::Prefab* prefab : persistentObjectPrefabs) {
        if (!prefab) continue;
        if (engine::GameObject* made = runtime().Instantiate(*prefab)) runtime().scenes.DontDestroyOnLoad(*made);
    }
    // Set even if the list was empty or an instantiation gave nothing, so later spawners do not
    // try again.
    hasSpawned = true;
}

void PersistentObjectSpawner::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PersistentObjectSpawner, engine::Behaviour>("PersistentObjectSpawner")
        .Field("persistentObjectPrefabs", &PersistentObjectSpawner::persistentObjectPrefabs);
}

#pragma once

#include "engine/object/Behaviour.h"
#include "world/hazards/SpawnDirection.h"

namespace engine {
class TypeRegistry;
}
class GameManagerDataSO;
class SpawnObjectDataSO;

// Rolls pooled boulders out every SpawnIntervalTime seconds while spawning; during a scripted
// sequence it keeps its rhythm but spawns nothing.
class ObjectSpawnController : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    SpawnObjectDataSO* spawnObjectData = nullptr;
    bool playOnStart = false;
    SpawnDirection spawnDirection = SpawnDirection::Right;

    void SpawnObjects(bool value) { _spawnObject = value; }
    bool spawning() const { return _spawnObject; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Spawn();

    bool _spawnObject = false;
    float _timer = 0.0f;
};

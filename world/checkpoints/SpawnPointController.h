#pragma once

#include "core/saves/GameData.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <optional>

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine
class FloatVariable;
class GameManager;
class GameManagerDataSO;
class IntVariable;
class StringVariable;

// The level's checkpoint record: saves the touched flag in the run state and the progress file,
// and at level start puts the hero (and the pursuing fireball, 19 units below) at the saved flag.
class SpawnPointController : public engine::Behaviour {
public:
    static constexpr float kFireballDrop = 19.0f;

    GameManagerDataSO* gameData = nullptr;
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> heavenFireballController;
    StringVariable* spawnPointFlagName = nullptr;
    IntVariable* spawnPointLevel = nullptr;
    FloatVariable* spawnPointX = nullptr;
    FloatVariable* spawnPointY = nullptr;

    IntVariable* SpawnPointLevel() const { return spawnPointLevel; }

    void Awake() override;
    void Start() override;
    void SaveSpawnPoint(engine::GameObject* flag);
    void ClearSpawnPointOnLevelEnd();
    void ClearSavedSpawnPoint();
    void OnApplicationQuit() override { ClearSavedSpawnPoint(); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetSpawnPointData();
    void ProcessSpawnPoint();
    void Place(engine::Vector3 at);
    GameManager* Manager() const;

    std::optional<GameData> _savedGameData;
    engine::Vector3 _heavenFireballPosition;
    engine::Vector3 _spawnPointPosition;
};

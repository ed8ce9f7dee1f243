#pragma once

#include "core/saves/GameData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <optional>

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine
class AgentSpawnItems;
class BannerDataSO;
class GameEvent;
class GameIntegerEvent;
class GameManagerDataSO;
class LevelDataSO;
class ListVariable;
class NPCDataSO;
class NPCGameEvent;

// A captive child: rescued once, it drops its items, lights its icon on the HUD and is remembered
// for the run (its data's flag) and in the progress file.
class NonPlayerCharacter : public engine::Behaviour {
public:
    GameManagerDataSO* gameManagerData = nullptr;
    NPCDataSO* npcData = nullptr;
    LevelDataSO* levelData = nullptr;
    BannerDataSO* bannerData = nullptr;
    ListVariable* kidsRescuedData = nullptr;
    int index = 0;
    GameEvent* processKidsAchievement = nullptr;
    GameEvent* saveGameDataEvent = nullptr;
    NPCGameEvent* kidRescuedEvent = nullptr;
    GameIntegerEvent* updateChildIconEvent = nullptr;
    engine::Event<bool, BannerDataSO*> OnTipEvent;
    engine::Event<> kidRescued;

    void Awake() override;
    void Start() override;
    void RescueNPC();
    void DisplayText(bool val);
    void ResetNPC();
    void OnApplicationQuit() override { ResetNPC(); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetGameData();
    void RaiseRescued();
    void SpawnItems();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<AgentSpawnItems> _spawnItems;
    std::optional<GameData> _savedGameData;
};

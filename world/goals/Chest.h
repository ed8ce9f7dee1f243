/*
 * Ties one chest in a level to the data objects, events, sounds and scene objects it works with.
 * These links are public members, so they can be filled in from outside, while the open flag and
 * the copy of the saved progress are private. Start, EnterChest, ExitChest and TestChestOpening
 * are entry points for callers, and opened() lets them read the flag without changing it. Quitting
 * the application goes through ResetChest, the same path as an explicit reset.
 */
#pragma once

#include "core/data/LevelObjectEnums.h"
#include "core/saves/GameData.h"
#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <optional>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
class TypeRegistry;
} // namespace engine
class BannerDataSO;
class BoxDetector;
class ChestConfigDataSO;
class ChestDataSO;
class GameBoolEvent;
class GameEvent;
class GameManagerDataSO;
class LevelDataSO;
class ListVariable;
class SimpleAudioEvent;
class SpawnCollectiblesDataSO;
class SpriteAnimatorController;

// The numbers are written out, so reordering the names does not change their values; a new entry
// needs a number of its own.
enum class ChestEnvironment { summer = 0, winter = 1, swamp = 2 };

// A chest that opens when the hero reaches it carrying a key of its colour: it counts itself,
// releases its items and is remembered for the run (its data's flag) and in the progress file.
class Chest : public engine::Behaviour {
public:
    engine::Ref<SpriteAnimatorController> spriteAnimatorController;
    engine::Ref<BoxDetector> boxDetector;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Raw pointers start as null and are not owned here, so an unassigned one stays null.
    GameManagerDataSO* gameManagerData = nullptr;
    SpawnCollectiblesDataSO* collectiblesData = nullptr;
    LevelDataSO* levelData = nullptr;
    ChestDataSO* chestData = nullptr;
    ChestConfigDataSO* chestConfigData = nullptr;
    BannerDataSO* bannerData = nullptr;
    ListVariable* chestsCollectedData = nullptr;
    StringReference difficultySetting;
    // A chest that is given no other setting counts as summer.
    ChestEnvironment chestEnvironment = ChestEnvironment::summer;
    bool flipSprite = false;
    bool spawnMutipleCollectibles = false;
    engine::Ref<engine::Transform> collectiblesSpawnPoint;
    engine::Ref<engine::GameObject> snowOverlay;
    engine::Ref<engine::GameObject> swampOverlay;
    std::vector<engine::Sprite*> chestSprites; // not read
    SimpleAudioEvent* chestOpened = nullptr;
    SimpleAudioEvent* spawnItemsSound = nullptr;
    GameEvent* processChestAchievement = nullptr;
    GameEvent* updateMainUIEvent = nullptr;
    GameEvent* saveGameDataEvent = nullptr;
    GameBoolEvent* textTriggeredEvent = nullptr;
    engine::Event<bool, BannerDataSO*> OnTipEvent;
    engine::Event<> ChestOpenedEvent;

    bool opened() const { return _opened; }

    void Start() override;
    void EnterChest();
    void ExitChest();
    void SpawnChestCollectibles();
    void TestChestOpening();
    void ResetChest();
    void OnApplicationQuit() override { ResetChest(); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetGameData();
    void OpenChest();
    void ShowOpenedLook();
    engine::GameObject* ActiveOverlay() const;
    bool IsOpen() const;

    bool _opened = false;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::SpriteRenderer> _sprite;
    // Holds its own copy of the progress; empty means that none has been taken.
    std::optional<GameData> _savedGameData;
};

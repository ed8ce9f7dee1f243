#pragma once

#include "core/saves/GameData.h"
#include "core/saves/GameOptionsData.h"
#include "core/saves/ShopData.h"
#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>

namespace engine {
class AudioMixer;
class Camera;
class TypeRegistry;
} // namespace engine
class AudioController;
class BoolVariable;
class GameDataController;
class GameEvent;
class GameManagerDataSO;
class MusicPlayer;
class ShopController;
class ShopDataController;
class StringVariable;

// The game manager of one scene (home or level). It restores the saved state into the shared
// assets when the scene starts and answers the level changes, saves, pause and music cues that
// the screens, the hero and the level send it, nearly all through responses bound in the scene.
// Every level change but the exit goes through the loader scene (build index 0).
class GameManager : public engine::Behaviour {
public:
    static constexpr int kLoaderScene = 0;
    static constexpr int kHomeScene = 1;
    static constexpr int kFirstChallengeScene = 20;
    static constexpr float kSlowDownSeconds = 1.5f;

    // The current scene's manager; null once that scene is gone.
    static GameManager* instance();

    GameManagerDataSO* gameManagerDataSO = nullptr;
    engine::Ref<GameDataController> gamedataController;
    engine::Ref<ShopController> shopController;
    engine::Ref<ShopDataController> shopDataController;
    engine::Ref<engine::Behaviour> activeSwitch; // a switch controller; answers "TriggerSwitch"
    int currentGameWorld = 1;
    int currentGameLevel = 1;
    StringVariable* difficultySetting = nullptr;
    BoolVariable* gamePausedFlag = nullptr;
    BoolReference gameClearedRef;
    engine::Ref<AudioController> audioController;
    engine::AudioMixer* audioMixer = nullptr;
    int audioTrack = 0;
    GameEvent* StartGameEvent = nullptr;
    GameEvent* NextLevelEvent = nullptr;
    GameEvent* PreviousLevelEvent = nullptr;
    GameEvent* SkipTextEvent = nullptr;
    GameEvent* UpdateUICurrencyEvent = nullptr;
    GameEvent* OnApplicationPausedEvent = nullptr;
    engine::Event<> OnTimeRestoredEvent;

    engine::Camera* MainCamera() const;
    const std::optional<GameData>& SavedGameData() const { return _savedGameData; }
    const std::optional<ShopData>& SavedShopData() const { return _savedShopData; }
    bool endLevelReached() const { return _endLevelReached; }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    // Level changes.
    void StartGame(int level);
    void NextLevel();
    void PrevLevel();
    void LoadSelectedLevel(int level);
    void RestartLevel();
    void ResetLevel();
    void ResetLevelCallback();
    void ExitGame();
    void ExitGameCallback();

    // Progress and saving.
    void TriggerEndLevelCheck() { _endLevelReached = true; }
    void TrackHardDifficultyLevelsCleared();
    void SaveGameData(int level);
    void SaveChallengeModeData(int level);
    void UpdateSavedGameData();

    // Pause, time and music.
    void PauseGame(bool val);
    void SlowDownTime(float length);
    void PlayLevelClearedTrack();
    void PlayDeathTrack();
    void StopMusic();
    void SetAudioLevel(float audioLevel);
    void SetEffectsLevel(float audioLevel);

    // Switches, texts, gems.
    void StoreActiveSwitch(engine::Behaviour* gameSwitch) { activeSwitch.Reset(gameSwitch); }
    void RemoveActiveSwitch() { activeSwitch.Reset(); }
    void HitSwitch();
    void SkipText();
    void GemCollected(const std::string& name, int amount);

    void ClearLevelData();
    // Forgets the checkpoint reached in this run: the answer to a difficulty change.
    void ClearSpawnPoint();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SkipLevel();
    void RestartLevelOnDeath();
    void ResetTweens();
    void ClearGameData();
    void SetGameData();
    void SetCurrencyData();
    void PlayGame();
    void RequestScene(int buildIndex);
    void SetWorldByRule();
    engine::Routine RestoreTimeAfterSlowDown();

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<MusicPlayer> _musicPlayer;
    std::optional<GameData> _savedGameData;
    std::optional<ShopData> _savedShopData;
    std::optional<GameOptionsData> _savedGameOptionsData;
    bool _endLevelReached = false;
};

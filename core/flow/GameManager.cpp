/*
 * Carries the game's state between the save files, the shared data asset and the running scene,
 * and moves the game from scene to scene. Awake publishes the scene's world and level, then Start
 * copies the saved progress and currency into the value assets and, from level 2 on, starts play.
 * Level changes clear chosen parts of that state, request a scene and put the time scale back to
 * 1; which parts are cleared is the main difference between restarting, resetting, skipping and
 * leaving. Pause, slow motion and application pause share the global time scale, so each has to
 * respect what the others set.
 */
#include "core/flow/GameManager.h"

#include "core/audio/AudioController.h"
#include "core/audio/MusicPlayer.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/GameManagerDataTables.h"
#include "core/data/LevelDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/GameDataController.h"
#include "core/saves/GameDataTables.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/SavedLevelLists.h"
#include "core/saves/ShopController.h"
#include "core/saves/ShopDataController.h"
#include "core/stats/CommonStatisticsAccumulator.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include <array>

namespace {
using Data = GameManagerDataSO;

// The static lives inside the function, so it is built on first use and does not depend on the
// order in which other files' globals are built.
engine::Ref<GameManager>& InstanceRef() {
    static engine::Ref<GameManager> instance;
    return instance;
}

using game_manager_data::kChallengeRewards;
using game_manager_data::kChallengeTimes;
using game_manager_data::kChestLists;
using game_manager_data::kHardModeFlags;
using game_manager_data::kKidLists;
// These tables are read with the same index as their counterparts above: entry i here must be the
// saved form of entry i there, and a new entry has to go into both at the same place.
constexpr auto& kSavedHardModeFlags = saved_game_data::kHardModeFlags;
constexpr auto& kSavedChallengeTimes = saved_game_data::kChallengeTimes;
constexpr auto& kSavedChallengeRewards = saved_game_data::kChallengeRewards;

// Value assets are linked in the data; an unlinked one is skipped rather than followed.
void SetInt(IntVariable* variable, int value) {
    if (variable) variable->SetValue(value);
}
void SetBool(BoolVariable* variable, bool value) {
    if (variable) variable->SetValue(value);
}
void SetText(StringVariable* variable, const std::string& value) {
    if (variable) variable->SetValue(value);
}
void Clear(ListVariable* list) {
    if (list) list->ClearValues();
}
void Raise(GameEvent* event) {
    if (event) event->Raise();
}

// Levels up to 7 belong to world 1, 8 to 12 to world 2, and 13 and above to world 3. There is no
// lower or upper limit, so level 0 also gives 1.
int WorldOf(int level) { return level >= 13 ? 3 : level >= 8 ? 2 : 1; }
} // namespace

GameManager* GameManager::instance() { return InstanceRef().Get(); }

engine::Camera* GameManager::MainCamera() const { return _mainCamera.Get(); }

// Does the work that needs no saved progress, and publishes the instance and camera before the
// shop controller is called. Progress itself is loaded in Start.
void GameManager::Awake() {
    _savedGameOptionsData = SaveSystem::LoadGameOptionsData();
    if (gameManagerDataSO) {
        // With no saved options the message is shown. Once options exist it takes an exact "on";
        // an absent value counts as off.
        gameManagerDataSO->ShowStartupMessage =
            !_savedGameOptionsData || _savedGameOptionsData->battleQuotesState.value_or("") == "on";
        // The scene's own numbers overwrite whatever the level change left in the asset, so the
        // asset agrees with the scene that is really loaded.
        gameManagerDataSO->CurrentWorld = currentGameWorld;
        gameManagerDataSO->CurrentLevel = currentGameLevel;
    }
    // A later manager simply takes the place of an earlier one; nothing here refuses a second
    // instance.
    InstanceRef().Reset(this);
    _mainCamera.Reset(engine::Camera::main());
    if (currentGameLevel >= 2 && shopController) shopController->ProcessShopData();
}

// Restores progress first, then currency, then audio settings, and starts play last, so that
// listeners of StartGameEvent find restored values.
void GameManager::Start() {
    _savedGameData = SaveSystem::LoadGameData();
    if (_savedGameData && gameManagerDataSO) {
        SetInt(gameManagerDataSO->LevelsCleared, _savedGameData->levelsCleared);
        SetInt(gameManagerDataSO->GameScore, _savedGameData->gameScore);
        // Cleared before it is filled, so entries left from an earlier scene do not mix with the
        // saved ones. Without a saved game neither step runs and the values in the asset stay as
        // they are.
        ClearGameData();
        SetGameData();
    }
    _savedShopData = SaveSystem::LoadShopData();
    if (_savedShopData) SetCurrencyData();
    if (currentGameLevel >= 2) {
        if (audioController) {
            audioController->ApplyAudioSettings();
            audioController->ApplySoundEffectsSettings();
        }
        PlayGame();
    }
}

// The music player is looked up here, so _musicPlayer stays empty until this has run. Statistics
// are attached only below the first challenge scene, after the start event has gone out.
void GameManager::PlayGame() {
    _musicPlayer.Reset(engine::Runtime::Current()->FindObjectOfType<MusicPlayer>());
    if (_musicPlayer) _musicPlayer->PlaySoundTrack(audioTrack, true, false, 0.05f, 1.0f, 0.0f, false);
    Raise(StartGameEvent);
    if (currentGameLevel < kFirstChallengeScene) CommonStatisticsAccumulator::Attach();
}

// Resets the per-level progress only: levels cleared, score, currency and challenge results are
// left alone. The pause flag belongs to the manager, so it is cleared even when there is no data
// asset.
void GameManager::ClearGameData() {
    SetBool(gamePausedFlag, false);
    if (!gameManagerDataSO) return;
    Data& data = *gameManagerDataSO;
    SetInt(data.EnemiesKilled, 0);
    Clear(data.SecretAreaLocations);
    SetText(data.SavedEquippedWeapon, "");
    for (auto flag : kHardModeFlags) SetInt(data.*flag, 0);
    for (auto list : kChestLists) Clear(data.*list);
    for (auto list : kKidLists) Clear(data.*list);
}

// The counterpart of ClearGameData, which also restores the challenge times and rewards that the
// clearing leaves alone. It does nothing until a saved game has been loaded.
void GameManager::SetGameData() {
    if (!gameManagerDataSO || !_savedGameData) return;
    Data& data = *gameManagerDataSO;
    const GameData& saved = *_savedGameData;
    SetInt(data.EnemiesKilled, saved.enemiesKilled);
    if (data.SecretAreaLocations) data.SecretAreaLocations->SetMultipleValues(saved.secretAreaLocations);
    SetText(data.SavedEquippedWeapon, saved.weaponEquippedName.value_or(""));
    // The data table sets the length of the loop, so the saved table must have at least as many
    // entries. The same holds for the loops below.
    for (std::size_t i = 0; i < kHardModeFlags.size(); ++i)
        SetInt(data.*kHardModeFlags[i], saved.*kSavedHardModeFlags[i]);
    for (std::size_t i = 0; i < kChestLists.size(); ++i) {
        if (ListVariable* list = data.*kChestLists[i]) list->SetMultipleValues(saved.*SavedChestLists()[i]);
    }
    for (std::size_t i = 0; i < kKidLists.size(); ++i) {
        if (ListVariable* list = data.*kKidLists[i]) list->SetMultipleValues(saved.*SavedKidsLists()[i]);
    }
    for (std::size_t i = 0; i < kChallengeTimes.size(); ++i)
        SetInt(data.*kChallengeTimes[i], saved.*kSavedChallengeTimes[i]);
    for (std::size_t i = 0; i < kChallengeRewards.size(); ++i)
        SetBool(data.*kChallengeRewards[i], saved.*kSavedChallengeRewards[i]);
}

// Copies the four currency counters from the shop save, which is separate from the game save and
// may exist without it.
void GameManager::SetCurrencyData() {
    if (!gameManagerDataSO || !_savedShopData) return;
    SetInt(gameManagerDataSO->CoinsCollected, _savedShopData->coinsCollected);
    SetInt(gameManagerDataSO->GreenGemsCollected, _savedShopData->greenGemsCollected);
    SetInt(gameManagerDataSO->BlueGemsCollected, _savedShopData->blueGemsCollected);
    SetInt(gameManagerDataSO->PurpleGemsCollected, _savedShopData->purpleGemsCollected);
}

// Level changes -------------------------------------------------------------------------------

void GameManager::RequestScene(int buildIndex) { engine::Runtime::Current()->scenes.LoadScene(buildIndex); }

// Follows the data asset without a check: callers must have made sure that it is set.
void GameManager::SetWorldByRule() { gameManagerDataSO->CurrentWorld = WorldOf(gameManagerDataSO->CurrentLevel); }

// NextLevel adds one, so the argument is the level before the one to play: StartGame(7) ends with
// CurrentLevel 8 and world 2.
void GameManager::StartGame(int level) {
    if (!gameManagerDataSO) return;
    gameManagerDataSO->CurrentLevel = level;
    NextLevel();
}

// The event goes out first, while the level number and the collected data still describe the level
// being left. The number rises after SkipLevel, and the world follows from the new number: going
// from 12 to 13 changes world 2 to 3. A current level equal to MaxLevels still passes the check.
void GameManager::NextLevel() {
    if (!gameManagerDataSO || gameManagerDataSO->CurrentLevel > gameManagerDataSO->MaxLevels) return;
    Raise(NextLevelEvent);
    SkipLevel();
    gameManagerDataSO->CurrentLevel += 1;
    SetWorldByRule();
}

// The mirror of NextLevel. Level 2 still goes back to 1; anything lower is refused before the
// event is raised.
void GameManager::PrevLevel() {
    if (!gameManagerDataSO || gameManagerDataSO->CurrentLevel < 2) return;
    Raise(PreviousLevelEvent);
    SkipLevel();
    gameManagerDataSO->CurrentLevel -= 1;
    SetWorldByRule();
}

// The shared part of NextLevel and PrevLevel, which leaves the level number to them. The time
// scale is global and would otherwise carry a pause or a slow-down into the next scene.
void GameManager::SkipLevel() {
    ClearGameData();
    ClearSpawnPoint();
    ClearLevelData();
    RequestScene(kLoaderScene);
    ResetTweens();
    engine::Time::SetTimeScale(1.0f);
}

// Takes the level as given, with no step of one as in StartGame. The spawn point is cleared
// because it belongs to the level being left; the game data is not touched.
void GameManager::LoadSelectedLevel(int level) {
    ClearSpawnPoint();
    if (gameManagerDataSO) gameManagerDataSO->CurrentLevel = level;
    RequestScene(kLoaderScene);
    ResetTweens();
    engine::Time::SetTimeScale(1.0f);
}

void GameManager::RestartLevel() { RestartLevelOnDeath(); }

// Keeps the spawn point and its active objects, so a checkpoint reached before the death survives
// the reload. Only the keys, rescued children and chest count of this attempt are dropped.
void GameManager::RestartLevelOnDeath() {
    RequestScene(kLoaderScene);
    ClearLevelData();
    engine::Time::SetTimeScale(1.0f);
}

void GameManager::ResetLevel() { ResetLevelCallback(); }

// Differs from a restart in also clearing the spawn point, so the level begins without its
// checkpoint.
void GameManager::ResetLevelCallback() {
    RequestScene(kLoaderScene);
    ClearLevelData();
    ClearSpawnPoint();
    engine::Time::SetTimeScale(1.0f);
}

void GameManager::ExitGame() { ExitGameCallback(); }

// Goes straight to the home scene without the loader, and sets CurrentLevel to match. Level data,
// game data and spawn point are all dropped, but nothing is saved here: unsaved progress must be
// saved before this call.
void GameManager::ExitGameCallback() {
    if (gameManagerDataSO) gameManagerDataSO->CurrentLevel = kHomeScene;
    RequestScene(kHomeScene);
    ClearLevelData();
    ClearGameData();
    ClearSpawnPoint();
    engine::Time::SetTimeScale(1.0f);
}

void GameManager::ClearLevelData() {
    if (!gameManagerDataSO || !gameManagerDataSO->LevelData) return;
    LevelDataSO& level = *gameManagerDataSO->LevelData;
    level.KeysCollected.clear();
    level.ChildrenRescued.clear();
    level.ChestsOpened = 0;
}

// A zero vector stands for no stored spawn point, and the list of active objects is emptied with
// it so that the two stay in step.
void GameManager::ClearSpawnPoint() {
    if (!gameManagerDataSO) return;
    gameManagerDataSO->SpawnPoint = engine::Vector3{};
    gameManagerDataSO->SpawnPointObjectsActive.clear();
}

void GameManager::ResetTweens() { engine::Tweens::KillAll(); }

// Progress and saving -------------------------------------------------------------------------

void GameManager::TrackHardDifficultyLevelsCleared() {
    if (!difficultySetting || difficultySetting->Value != "hard" || !gameManagerDataSO) return;
    int level = gameManagerDataSO->CurrentLevel;
    // Hard mode flags start at level 2: level 2 uses index 0 and level 19 uses index 17. The range
    // check keeps the index inside the table, so widening it needs a longer table.
    if (level < 2 || level > 19) return;
    SetInt(gameManagerDataSO->*kHardModeFlags[static_cast<std::size_t>(level - 2)], 1);
}

// The play time is stored before the statistics are switched off, and LevelsCleared is settled
// before the controllers save.
void GameManager::SaveGameData(int level) {
    CommonStatisticsAccumulator::SaveTime();
    CommonStatisticsAccumulator::SetActive(false);
    // Compares with the save loaded in Start, so replaying an old level does not lower the
    // progress: with 9 levels saved, finishing level 4 leaves 9, while finishing level 10 sets 10.
    if (gameManagerDataSO && (!_savedGameData || _savedGameData->levelsCleared < level))
        SetInt(gameManagerDataSO->LevelsCleared, level);
    if (gamedataController) gamedataController->SaveData();
    if (shopDataController) shopDataController->SaveData();
}

// Ignores the level and leaves LevelsCleared alone, so a challenge does not count as story
// progress.
void GameManager::SaveChallengeModeData(int /*level*/) {
    if (gamedataController) gamedataController->SaveData();
    if (shopDataController) shopDataController->SaveData();
}

void GameManager::UpdateSavedGameData() {
    if (gamedataController) gamedataController->SaveData();
}

// Pause, time and music -----------------------------------------------------------------------

void GameManager::PauseGame(bool val) {
    SetBool(gamePausedFlag, val);
    if (_musicPlayer) _musicPlayer->PauseAudio(val);
    // Resuming sets full speed, not the scale from before the pause, so a slow-down interrupted by
    // a pause is not taken up again.
    engine::Time::SetTimeScale(val ? 0.0f : 1.0f);
    CommonStatisticsAccumulator::SetActive(!val);
}

// Despite its name, `length` is the new time scale, not a duration: 0.5 runs the game at half
// speed. How long it lasts is fixed by kSlowDownSeconds.
void GameManager::SlowDownTime(float length) {
    engine::Time::SetTimeScale(length);
    StartRoutine(RestoreTimeAfterSlowDown(), "SlowDownTime");
}

engine::Routine GameManager::RestoreTimeAfterSlowDown() {
    // Waits in real time because game time is itself slowed: at a scale of 0.25 a wait in game
    // time would last four times as long.
    co_await engine::WaitForSecondsRealtime{kSlowDownSeconds};
    // A pause that came meanwhile keeps the game frozen; resuming restores the normal speed.
    bool paused = (gamePausedFlag && gamePausedFlag->Value) || engine::Time::timeScale() == 0.0f;
    if (!paused) engine::Time::SetTimeScale(1.0f);
    // Raised even when a pause keeps the time frozen, so a response must not take it as proof that
    // the game is running.
    OnTimeRestoredEvent.Invoke();
}

void GameManager::OnApplicationPause(bool pause) {
    // Freezes only a game running at exactly normal speed, so an existing pause or slow-down is
    // not overwritten, and the end of a level is not interrupted.
    if (pause && engine::Time::timeScale() == 1.0f && !_endLevelReached) {
        engine::Time::SetTimeScale(0.0f);
        if (currentGameLevel >= 2 && !gameClearedRef.Value()) Raise(OnApplicationPausedEvent);
        return;
    }
    // Coming back restarts time by itself only in the home scene or after the game is cleared. In
    // a running level the scale stays at 0 until something such as PauseGame(false) lifts it.
    if (currentGameLevel == kHomeScene || gameClearedRef.Value()) engine::Time::SetTimeScale(1.0f);
}

// Puts the shared assets back to their starting values, since they are separate objects that this
// manager only points to. Nothing is saved here.
void GameManager::OnApplicationQuit() {
    ClearGameData();
    ClearLevelData();
    ClearSpawnPoint();
    if (gameManagerDataSO) {
        Data& data = *gameManagerDataSO;
        data.StartupMessageDisplayed = false;
        data.GameSequenceActive = false;
        // These counters are outside ClearGameData, which keeps them across level changes, so they
        // need their own reset.
        for (IntVariable* value : {data.GameScore, data.GemsCollected, data.CoinsCollected, data.GreenGemsCollected,
                                   data.BlueGemsCollected, data.PurpleGemsCollected, data.LevelsCleared})
            SetInt(value, 0);
        data.CurrentLevel = kHomeScene;
    }
    SetBool(gamePausedFlag, false);
    SetText(difficultySetting, "");
    if (gameManagerDataSO) {
        Data& data = *gameManagerDataSO;
        SetInt(data.VialsBroken, 0);
        // Challenge results are likewise left alone by ClearGameData and have to be reset here.
        for (auto time : kChallengeTimes) SetInt(data.*time, 0);
        for (auto reward : kChallengeRewards) SetBool(data.*reward, false);
    }
}

void GameManager::PlayLevelClearedTrack() {
    // Does nothing while _musicPlayer is empty, which is the case until PlayGame has found one;
    // the other music calls follow the same rule.
    if (_musicPlayer) _musicPlayer->PlayEndLevelTrack(0, 1.0f);
}

void GameManager::PlayDeathTrack() {
    if (_musicPlayer) _musicPlayer->PlayDeathTrack(0, 1.0f);
}

void GameManager::StopMusic() {
    if (_musicPlayer) _musicPlayer->FadeOutAudio(0.2f, 0.0f);
}

// The level is handed to the mixer unchanged, so the caller must already supply it in the mixer's
// own scale.
void GameManager::SetAudioLevel(float audioLevel) {
    if (audioMixer) audioMixer->SetFloat("musicVolume", audioLevel);
}

// Effects are split over three mixer parameters that must move together; a new group of sounds
// would need its own line here.
void GameManager::SetEffectsLevel(float audioLevel) {
    if (!audioMixer) return;
    audioMixer->SetFloat("effectsVolume", audioLevel);
    audioMixer->SetFloat("enemySoundsVolume", audioLevel);
    audioMixer->SetFloat("playerSoundsVolume", audioLevel);
}

// Switches, texts, gems -----------------------------------------------------------------------

void GameManager::HitSwitch() {
    engine::Behaviour* gameSwitch = activeSwitch.Get();
    if (!gameSwitch || (gameManagerDataSO && gameManagerDataSO->GameSequenceActive)) return;
    const engine::TypeInfo* type = gameSwitch->type();
    // The method is looked up by name, so any behaviour that registers a TriggerSwitch without
    // arguments can act as a switch, with no common base class. One that lacks it is passed over
    // silently.
    const engine::MethodInfo* trigger = type ? type->FindMethod("TriggerSwitch", {}) : nullptr;
    if (trigger) trigger->invoke(*gameSwitch, {});
}

void GameManager::SkipText() {
    // Unlike the other events, which Raise skips quietly when unset, a missing one is logged here.
    if (!SkipTextEvent) {
        engine::Log::Error("GameManager: SkipTextEvent is not set");
        return;
    }
    SkipTextEvent->Raise();
}

// Picks the counter by the exact name. An unknown name or an unlinked counter changes nothing, yet
// the currency display is still told to update.
void GameManager::GemCollected(const std::string& name, int amount) {
    if (gameManagerDataSO) {
        IntVariable* counter = nullptr;
        if (name == "Green_Gem")
            counter = gameManagerDataSO->GreenGemsCollected;
        else if (name == "Blue_Gem")
            counter = gameManagerDataSO->BlueGemsCollected;
        else if (name == "Purple_Gem")
            counter = gameManagerDataSO->PurpleGemsCollected;
        if (counter) counter->ApplyChange(amount);
    }
    Raise(UpdateUICurrencyEvent);
}

void GameManager::Reflect(engine::TypeRegistry& registry) {
    using Self = GameManager;
    // The strings are the names by which fields and methods are found at run time, as HitSwitch
    // does with its trigger, so renaming one breaks whatever refers to it by the old name.
    registry.Add<GameManager, engine::Behaviour>("GameManager")
        .Field("gameManagerDataSO", &Self::gameManagerDataSO)
        .Field("gamedataController", &Self::gamedataController)
        .Field("shopController", &Self::shopController)
        .Field("shopDataController", &Self::shopDataController)
        .Field("currentGameWorld", &Self::currentGameWorld)
        .Field("currentGameLevel", &Self::currentGameLevel)
        .Field("difficultySetting", &Self::difficultySetting)
        .Field("gamePausedFlag", &Self::gamePausedFlag)
        .Field("gameClearedRef", &Self::gameClearedRef)
        .Field("audioController", &Self::audioController)
        .Field("audioMixer", &Self::audioMixer)
        .Field("audioTrack", &Self::audioTrack)
        .Field("StartGameEvent", &Self::StartGameEvent)
        .Field("NextLevelEvent", &Self::NextLevelEvent)
        .Field("PreviousLevelEvent", &Self::PreviousLevelEvent)
        .Field("SkipTextEvent", &Self::SkipTextEvent)
        .Field("UpdateUICurrencyEvent", &Self::UpdateUICurrencyEvent)
        .Field("OnApplicationPausedEvent", &Self::OnApplicationPausedEvent)
        .Field("OnTimeRestoredEvent", &Self::OnTimeRestoredEvent)
        .Method("StartGame", &Self::StartGame)
        .Method("NextLevel", &Self::NextLevel)
        .Method("PrevLevel", &Self::PrevLevel)
        .Method("LoadSelectedLevel", &Self::LoadSelectedLevel)
        .Method("RestartLevel", &Self::RestartLevel)
        .Method("ResetLevel", &Self::ResetLevel)
        .Method("ResetLevelCallback", &Self::ResetLevelCallback)
        .Method("ExitGame", &Self::ExitGame)
        .Method("ExitGameCallback", &Self::ExitGameCallback)
        .Method("TriggerEndLevelCheck", &Self::TriggerEndLevelCheck)
        .Method("TrackHardDifficultyLevelsCleared", &Self::TrackHardDifficultyLevelsCleared)
        .Method("SaveGameData", &Self::SaveGameData)
        .Method("SaveChallengeModeData", &Self::SaveChallengeModeData)
        .Method("UpdateSavedGameData", &Self::UpdateSavedGameData)
        .Method("PauseGame", &Self::PauseGame)
        .Method("SlowDownTime", &Self::SlowDownTime)
        .Method("PlayLevelClearedTrack", &Self::PlayLevelClearedTrack)
        .Method("PlayDeathTrack", &Self::PlayDeathTrack)
        .Method("StopMusic", &Self::StopMusic)
        .Method("SetAudioLevel", &Self::SetAudioLevel)
        .Method("SetEffectsLevel", &Self::SetEffectsLevel)
        .Method("StoreActiveSwitch", &Self::StoreActiveSwitch)
        .Method("RemoveActiveSwitch", &Self::RemoveActiveSwitch)
        .Method("HitSwitch", &Self::HitSwitch)
        .Method("SkipText", &Self::SkipText)
        .Method("GemCollected", &Self::GemCollected)
        .Method("ClearLevelData", &Self::ClearLevelData)
        .Method("ClearSpawnPoint", &Self::ClearSpawnPoint)
        .ExecutionOrder(-100);
}

#pragma once

#include "core/saves/GameData.h"
#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine
class AchievementsProcessor;
class ChallengeModeRewardsProcessor;
class GameEvent;
class GameManagerDataSO;
class IntVariable;
class SimpleAudioEvent;
class UIManagerDataSO;

// The challenge HUD: a one-second timer in game time (a paused game adds nothing to a best time),
// the objects still to break, the saved best time, and at the end the new best, the gem rewards,
// the leaderboard and the texts of the cleared panel.
class ChallengeModeUIController : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    UIManagerDataSO* uiManagerData = nullptr;
    engine::Ref<ChallengeModeRewardsProcessor> rewardsProcessor;
    engine::Ref<AchievementsProcessor> achievementsProcessor;
    BoolReference extraChallengeTime;
    engine::Ref<engine::GameObject> challengeModeTimerPanel;
    engine::Ref<engine::GameObject> objectsCollectedIndicator;
    engine::Ref<engine::Text> objectsCollectedIndicatorText;
    engine::Ref<engine::RectTransform> timerTextTransform;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> bestChallengeTimeText;
    IntVariable* objectsBrokenIntData = nullptr;
    engine::Ref<engine::Text> panelTitle;
    engine::Ref<engine::Text> currentTimeField;
    engine::Ref<engine::Text> bestTimeField;
    std::vector<engine::Ref<engine::Image>> stopWatches;
    std::vector<engine::Ref<engine::Text>> timeLimitFields;
    engine::Ref<engine::GameObject> worldCounterFrame;
    engine::Ref<engine::GameObject> challengeModeInfoBtn;
    engine::Ease menuEasingIn = engine::Ease::Linear;
    engine::Ease menuEasingOut = engine::Ease::Linear;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* menuSwooshAudioEvent = nullptr;
    SimpleAudioEvent* menuSwooshCloseAudioEvent = nullptr;
    GameEvent* PauseGameEvent = nullptr;
    GameEvent* ResumeGameEvent = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ConfigureChallengeMode();
    void ChallengeModeBreakableEvent();
    void ActivateChallengeTimer(bool val);
    void StartChallengeTimer();
    void ChallengeTimer();
    void StopChallengeTime();
    void SaveChallengeTime();
    void PopulateLevelClearedPanelData();

    int challengeTime() const { return _challengeTime; }
    bool challengeTimerInProgress() const { return _challengeTimerInProgress; }
    int objectsToBreak() const { return _challengeModeObjectsToBreak; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    // The level (1 to 5) of the running scene, 0 outside the challenge.
    int ChallengeLevel() const;
    int TotalObjects(int level) const;
    bool ObjectiveMet(int level) const;
    void ListenToObjectsCounter(bool listen);

    std::optional<GameData> _savedGameData;
    int _challengeTime = 0;
    bool _challengeTimerInProgress = false;
    int _challengeModeObjectsToBreak = 0;
    int _savedChallengeTime = 0;
    // The objects counter is listened to from the configuration until the timer stops.
    bool _countingObjects = false;
    std::string _partialPanelTitle = "Challenge Mode Level ";
};

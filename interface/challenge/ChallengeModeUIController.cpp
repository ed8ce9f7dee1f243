/*
 * Runs the challenge HUD from scene start to the cleared panel. Start loads the save and
 * configures the HUD, which resets the broken-objects counter and subscribes to it; from then on
 * each counter event takes one off the number shown. The timer is started separately and counts
 * whole ticks in _challengeTime. SaveChallengeTime compares that with the best time loaded at the
 * start, hands the result to the rewards and leaderboard, and stops both timer and counting.
 * PopulateLevelClearedPanelData then reads the same state, so it belongs after the save.
 */
#include "interface/challenge/ChallengeModeUIController.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/GameDataTables.h"
#include "core/saves/SaveSystem.h"
#include "core/stats/CommonStatisticsAccumulator.h"
#include "core/utils/Utils.h"
#include "core/values/IntVariable.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/challenge/ChallengeLevels.h"
#include "interface/challenge/ChallengeModeRewardsProcessor.h"
#include "interface/services/AchievementsProcessor.h"

#include <array>

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// Every level's screens carry the controller; only a challenge scene wakes it, so a story level
// keeps its play-time count, its counter frame and no challenge HUD.
void ChallengeModeUIController::Start() {
    if (ChallengeLevel() == 0) return;
    // The load has to come before the configuration, which takes the best time from
    // _savedGameData.
    _savedGameData = SaveSystem::LoadGameData();
    ConfigureChallengeMode();
}

// A controller that is switched off or destroyed must not be called by the counter: the
// subscription goes with it and comes back if it is switched on mid-run.
void ChallengeModeUIController::OnEnable() { ListenToObjectsCounter(_countingObjects); }
void ChallengeModeUIController::OnDisable() { ListenToObjectsCounter(false); }
void ChallengeModeUIController::OnDestroy() { ListenToObjectsCounter(false); }

void ChallengeModeUIController::ListenToObjectsCounter(bool listen) {
    if (!objectsBrokenIntData) return;
    // Removing first keeps a repeated call at one subscription; with two, a single broken object
    // would be taken off twice.
    objectsBrokenIntData->ValueSetEvent.Remove(this, &ChallengeModeUIController::ChallengeModeBreakableEvent);
    if (listen) objectsBrokenIntData->ValueSetEvent.Add(this, &ChallengeModeUIController::ChallengeModeBreakableEvent);
}

// Missing game data gives 0 as well, so a non-zero level also tells callers that gameData is set.
int ChallengeModeUIController::ChallengeLevel() const {
    return gameData ? challenge::LevelOfScene(gameData->CurrentLevel) : 0;
}

// The table counts from 0, so level 1 reads entry 0. Level 0 gives a total of 0 and never reaches
// the table.
int ChallengeModeUIController::TotalObjects(int level) const {
    if (!uiManagerData || level < 1) return 0;
    return uiManagerData->*challenge::kTotalObjects[static_cast<std::size_t>(level - 1)];
}

// The counter must equal the level's total exactly. Without a counter the objective is never met.
bool ChallengeModeUIController::ObjectiveMet(int level) const {
    return objectsBrokenIntData && objectsBrokenIntData->Value == TotalObjects(level);
}

void ChallengeModeUIController::ConfigureChallengeMode() {
    const int level = ChallengeLevel();
    // This placeholder stays on screen unless a saved time above zero replaces it.
    SetText(bestChallengeTimeText, "--:--");
    if (_savedGameData && level > 0) {
        const int time = (*_savedGameData).*saved_game_data::kChallengeTimes[static_cast<std::size_t>(level - 1)];
        // Zero stands for no time yet. _savedChallengeTime then keeps its 0, which
        // SaveChallengeTime takes to mean that any finish is a new best.
        if (time > 0) {
            SetText(bestChallengeTimeText, Utils::FormatTime(static_cast<float>(time)));
            _savedChallengeTime = time;
        }
    }
    SetText(objectsCollectedIndicatorText, "0");
    if (timerText) timerText->gameObject().SetActive(true);
    CommonStatisticsAccumulator::SetActive(false);
    Show(worldCounterFrame, false);
    Show(challengeModeInfoBtn, true);
    Show(objectsCollectedIndicator, true);
    Show(challengeModeTimerPanel, true);
    if (objectsBrokenIntData) {
        // The reset comes before the subscription, so that it is not itself counted as a broken
        // object.
        objectsBrokenIntData->SetValue(0);
        // Remembered so that OnEnable can subscribe again after the controller was switched off
        // during a run.
        _countingObjects = true;
        ListenToObjectsCounter(true);
    }
    if (level > 0) {
        // The display counts down from the total: with 12 objects it starts at 12 and reads 9
        // after three have been broken.
        _challengeModeObjectsToBreak = TotalObjects(level);
        SetText(objectsCollectedIndicatorText, std::to_string(_challengeModeObjectsToBreak));
    }
}

// Takes one off per event and does not look at the counter's value, so this number and
// ObjectiveMet are kept separately.
void ChallengeModeUIController::ChallengeModeBreakableEvent() {
    _challengeModeObjectsToBreak -= 1;
    SetText(objectsCollectedIndicatorText, std::to_string(_challengeModeObjectsToBreak));
}

// The panel text slides to 40 when shown and to -110 when hidden. The slide runs on real time, so
// it still moves while game time is stopped.
void ChallengeModeUIController::ActivateChallengeTimer(bool val) {
    if (!timerTextTransform) return;
    engine::Tween& slide = engine::Tweens::MoveAnchoredY(*timerTextTransform, val ? 40.0f : -110.0f, 0.7f);
    slide.SetEase(val ? menuEasingIn : menuEasingOut).SetRealTime();
}

void ChallengeModeUIController::StartChallengeTimer() {
    // A second start during a run would add another repeating call and make the timer count
    // double.
    if (_challengeTimerInProgress) return;
    _challengeTimerInProgress = true;
    // The first tick is made at once and the repeats follow a second apart, so the timer reads 1
    // at the start and 4 after three seconds.
    ChallengeTimer();
    InvokeRepeating("ChallengeTimer", 1.0f, 1.0f);
}

void ChallengeModeUIController::ChallengeTimer() {
    _challengeTime += 1;
    SetText(timerText, Utils::FormatTime(static_cast<float>(_challengeTime)));
}

void ChallengeModeUIController::StopChallengeTime() {
    // The string must match the one given to InvokeRepeating. _challengeTime is left alone,
    // because the cleared panel still shows it.
    CancelInvoke("ChallengeTimer");
    _challengeTimerInProgress = false;
    // Cleared so that a later OnEnable does not subscribe again once the run is over.
    _countingObjects = false;
    ListenToObjectsCounter(false);
}

// A run that misses the objective stores nothing and earns nothing, but the timer and the counting
// are stopped on every path.
void ChallengeModeUIController::SaveChallengeTime() {
    const int level = ChallengeLevel();
    if (level > 0 && gameData && ObjectiveMet(level)) {
        // Only a strictly shorter time counts as a new best: against a saved 75, a run of 74
        // replaces it, while another 75 only has the earned stopwatches lit again.
        const bool newBest = _savedChallengeTime == 0 || _challengeTime < _savedChallengeTime;
        if (newBest) {
            // A level without a best-time variable skips the store only; the rewards and the
            // leaderboard still get the time.
            if (IntVariable* best = gameData->*challenge::kBestTimes[static_cast<std::size_t>(level - 1)])
                best->SetValue(_challengeTime);
            if (rewardsProcessor) rewardsProcessor->ProcessChallengeModeRewards(level, _challengeTime);
            if (achievementsProcessor) achievementsProcessor->SubmitChallengeModeLeaderboardTime(level, _challengeTime);
        } else if (rewardsProcessor) {
            rewardsProcessor->CheckChallengeModeRewards(level);
        }
    }
    StopChallengeTime();
}

void ChallengeModeUIController::PopulateLevelClearedPanelData() {
    if (!timeLimitFields.empty() && gameData) {
        // The same 10 as in ChallengeModeRewardsProcessor::GetTimeLimit; the two must change
        // together, or the panel would show limits other than those applied. A loosest limit of 90
        // appears as 100'' with the upgrade.
        const int extra = extraChallengeTime.Value() ? 10 : 0;
        // Field k shows the limit of reward k + 1: the loosest first.
        const int limits[] = {gameData->TimeLimit3 + extra, gameData->TimeLimit2 + extra, gameData->TimeLimit1 + extra};
        for (std::size_t k = 0; k < timeLimitFields.size() && k < 3; ++k)
            SetText(timeLimitFields[k], std::to_string(limits[k]) + "''");
    }
    const std::string current = "Current Time: " + Utils::FormatTime(static_cast<float>(_challengeTime));
    const int level = ChallengeLevel();
    // Outside the challenge only the current time is written. This return also covers missing game
    // data, which the best-time line below dereferences.
    if (level == 0) {
        SetText(currentTimeField, current);
        return;
    }
    SetText(panelTitle, _partialPanelTitle + std::to_string(level));
    // The best time comes from the game data and not from _savedChallengeTime, so a new best shows
    // only after SaveChallengeTime has stored it.
    if (ObjectiveMet(level)) {
        SetText(bestTimeField,
                "Best Time: " + Utils::FormatTime(static_cast<float>(challenge::BestTime(*gameData, level))));
        SetText(currentTimeField, current);
    } else {
        SetText(currentTimeField, "Objective Failed!");
        if (currentTimeField) currentTimeField->SetAlignment(engine::TextAnchor::MiddleCenter);
        if (bestTimeField) bestTimeField->gameObject().SetActive(false);
    }
}

// The ChallengeTimer method is registered under the same name that the repeating call and its
// cancellation use, so a rename must cover all three.
void ChallengeModeUIController::Reflect(engine::TypeRegistry& registry) {
    using Self = ChallengeModeUIController;
    registry.Add<ChallengeModeUIController, engine::Behaviour>("ChallengeModeUIController")
        .Field("gameData", &Self::gameData)
        .Field("uiManagerData", &Self::uiManagerData)
        .Field("rewardsProcessor", &Self::rewardsProcessor)
        .Field("achievementsProcessor", &Self::achievementsProcessor)
        .Field("extraChallengeTime", &Self::extraChallengeTime)
        .Field("challengeModeTimerPanel", &Self::challengeModeTimerPanel)
        .Field("objectsCollectedIndicator", &Self::objectsCollectedIndicator)
        .Field("objectsCollectedIndicatorText", &Self::objectsCollectedIndicatorText)
        .Field("timerTextTransform", &Self::timerTextTransform)
        .Field("timerText", &Self::timerText)
        .Field("bestChallengeTimeText", &Self::bestChallengeTimeText)
        .Field("objectsBrokenIntData", &Self::objectsBrokenIntData)
        .Field("panelTitle", &Self::panelTitle)
        .Field("currentTimeField", &Self::currentTimeField)
        .Field("bestTimeField", &Self::bestTimeField)
        .Field("stopWatches", &Self::stopWatches)
        .Field("timeLimitFields", &Self::timeLimitFields)
        .Field("worldCounterFrame", &Self::worldCounterFrame)
        .Field("challengeModeInfoBtn", &Self::challengeModeInfoBtn)
        .Field("menuEasingIn", &Self::menuEasingIn)
        .Field("menuEasingOut", &Self::menuEasingOut)
        .Field("audioSource", &Self::audioSource)
        .Field("menuSwooshAudioEvent", &Self::menuSwooshAudioEvent)
        .Field("menuSwooshCloseAudioEvent", &Self::menuSwooshCloseAudioEvent)
        .Field("PauseGameEvent", &Self::PauseGameEvent)
        .Field("ResumeGameEvent", &Self::ResumeGameEvent)
        .Method("ConfigureChallengeMode", &Self::ConfigureChallengeMode)
        .Method("ChallengeModeBreakableEvent", &Self::ChallengeModeBreakableEvent)
        .Method("ActivateChallengeTimer", &Self::ActivateChallengeTimer)
        .Method("StartChallengeTimer", &Self::StartChallengeTimer)
        .Method("ChallengeTimer", &Self::ChallengeTimer)
        .Method("StopChallengeTime", &Self::StopChallengeTime)
        .Method("SaveChallengeTime", &Self::SaveChallengeTime)
        .Method("PopulateLevelClearedPanelData", &Self::PopulateLevelClearedPanelData);
}

/*
 * Lists the challenge levels, decides which can be played and starts the chosen one. Enter
 * refreshes the buttons and the rescue counter. A press goes to ChallengeModeLevelSelection, which
 * either shows a timed message for a locked level or closes the panel and fades to the game.
 * Locking is decided from gameManagerData both when the buttons are drawn and again at the press,
 * while the counter text is read from the saved game.
 */
#include "interface/screens/ChallengeModeLevelSelectScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/flow/GameManager.h"
#include "core/utils/Utils.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/challenge/ChallengeLevelButtons.h"
#include "interface/challenge/ChallengeLevels.h"

#include <algorithm>

namespace ScreenManagement {

void ChallengeModeLevelSelectScreen::Start() { _waitTime = engine::WaitForSeconds{5.0f}; }

void ChallengeModeLevelSelectScreen::Enter() {
    PopulateChallengeLevels();
    ArriveWithBackButton(challengeModeLevelPanel.Get(), challengeModeLevelPanelPositions, backButton.Get(),
                         backButtonPositions, backButtonElement.Get());
    GameManager* manager = GameManager::instance();
    // Without a manager or a save the optional stays empty and the counter reads "0/45 Rescued".
    _savedGameData = manager ? manager->SavedGameData() : std::nullopt;
    int kids = 0;
    if (_savedGameData) {
        // Adds up the three acts: 12, 5 and 0 rescued give "17/45 Rescued". The 45 is fixed text,
        // so it must be changed by hand if the number of children changes.
        for (int act = 1; act <= 3; ++act) kids += Utils::GetKidsRescued(&*_savedGameData, act);
    }
    if (kidsCounter) kidsCounter->SetText(std::to_string(kids) + "/45 Rescued");
}

void ChallengeModeLevelSelectScreen::Exit() { ClosePanel(); }

// Shared by Exit and by a successful selection, which closes the panel itself before loading.
void ChallengeModeLevelSelectScreen::ClosePanel() {
    LeaveWithBackButton(challengeModeLevelPanel.Get(), challengeModeLevelPanelPositions, backButton.Get(),
                        backButtonPositions, backButtonElement.Get());
}

int ChallengeModeLevelSelectScreen::KidsRescuedCount() const {
    return gameManagerData ? challenge::KidsRescuedCount(*gameManagerData) : 0;
}

void ChallengeModeLevelSelectScreen::PopulateChallengeLevels() {
    if (!gameManagerData) return;
    const int kids = KidsRescuedCount();
    const ChallengeLevelButtons buttons{menuData, levelSelectButtons, levelSelectNumbers, levelSelectDiamonds,
                                        levelSelectButtonsTimefield};
    // Bounded by both the buttons set in the scene and the number of levels, so a shorter button
    // list is not overrun.
    const int count = std::min(static_cast<int>(levelSelectButtons.size()), challenge::kLevels);
    for (int i = 0; i < count; ++i) {
        // The first level skips the LevelOpen test and the Activate call; it only needs its time
        // and diamond shown.
        if (i == 0) {
            buttons.ShowBestTime(*gameManagerData, 0);
            buttons.ShowRewardDiamond(*gameManagerData, 0);
        } else if (challenge::LevelOpen(*gameManagerData, i + 1, kids)) {
            buttons.ShowBestTime(*gameManagerData, i);
            buttons.Activate(*gameManagerData, i);
        }
    }
}

void ChallengeModeLevelSelectScreen::ChallengeModeLevelSelection(int level) {
    const int challengeLevel = challenge::LevelOfScene(level);
    // The argument is a scene number, and 0 means that scene is not a challenge level. The
    // challenge number serves the lock test and the message; the scene number is what gets loaded.
    if (challengeLevel == 0 || !gameManagerData) return;
    if (!challenge::LevelOpen(*gameManagerData, challengeLevel, KidsRescuedCount())) {
        DisplayMessage(challenge::KidsToOpen(challengeLevel), challengeLevel, gameManagerData->DemoMode);
        return;
    }
    ClosePanel();
    LoadSelectedLevel(level);
}

void ChallengeModeLevelSelectScreen::DisplayMessage(int count, int level, bool demoMode) {
    // Ends the countdown of an earlier message, which would otherwise hide the new one too soon.
    // The tween is killed below for the same reason: an old fade would compete with the new one
    // over the same alpha.
    StopAllRoutines();
    if (!challengeModeMessageField) return;
    engine::Tweens::Kill(*challengeModeMessageField);
    challengeModeMessageField->SetText(demoMode
                                           ? std::string("Not available in the demo.")
                                           : "Rescue " + std::to_string(count) +
                                                 " or more kids to play challenge mode level " + std::to_string(level));
    engine::Ref<ChallengeModeLevelSelectScreen> self(this);
    // The message runs in a chain: fade in, then HideMessage starts the routine, which waits and
    // fades out. The wait therefore begins only once the text is fully visible.
    engine::Tweens::Alpha(*challengeModeMessageField, 1.0f, 1.0f).OnComplete([self] {
        if (self) self->HideMessage();
    });
}

void ChallengeModeLevelSelectScreen::HideMessage() { StartRoutine(StartMessageFadeOut(), "StartMessageFadeOut"); }

engine::Routine ChallengeModeLevelSelectScreen::StartMessageFadeOut() {
    co_await _waitTime;
    // The field is tested again because it may have gone during the wait.
    if (challengeModeMessageField) engine::Tweens::Alpha(*challengeModeMessageField, 0.0f, 1.0f);
}

void ChallengeModeLevelSelectScreen::LoadSelectedLevel(int level) {
    if (screenOverlay) {
        engine::Ref<ChallengeModeLevelSelectScreen> self(this);
        // The callback tests its Ref because the screen may be gone when the fade ends.
        engine::Tweens::Alpha(*screenOverlay, 1.0f, 1.0f).OnComplete([self, level] {
            if (self) self->StartGame(level);
        });
    } else {
        StartGame(level);
    }
    // Raised at once in both cases. With an overlay it comes before StartGameEvent, which waits
    // for the fade; without one it comes after, so listeners must not depend on the order.
    ExitSceneEvent.Invoke();
}

void ChallengeModeLevelSelectScreen::StartGame(int level) { StartGameEvent.Invoke(level); }

void ChallengeModeLevelSelectScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = ChallengeModeLevelSelectScreen;
    // ChallengeModeLevelSelection is the one method registered, so it is the entry point for level
    // buttons bound in the scene.
    registry.Add<ChallengeModeLevelSelectScreen, MenuScreen>(kTypeName)
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("challengeModeLevelPanel", &Self::challengeModeLevelPanel)
        .Field("challengeModeLevelPanelPositions", &Self::challengeModeLevelPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("challengeModeMessageField", &Self::challengeModeMessageField)
        .Field("kidsCounter", &Self::kidsCounter)
        .Field("levelSelectButtons", &Self::levelSelectButtons)
        .Field("levelSelectNumbers", &Self::levelSelectNumbers)
        .Field("levelSelectDiamonds", &Self::levelSelectDiamonds)
        .Field("levelSelectButtonsTimefield", &Self::levelSelectButtonsTimefield)
        .Field("StartGameEvent", &Self::StartGameEvent)
        .Field("ExitSceneEvent", &Self::ExitSceneEvent)
        .Method("ChallengeModeLevelSelection", &Self::ChallengeModeLevelSelection);
}

} // namespace ScreenManagement

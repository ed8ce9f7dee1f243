/*
 * Shows the result panel of a challenge run and offers three ways on: exit, reset or next level.
 * Each way has two forms, one that leaves through LeaveLevel with the panel and a fade speed, and
 * one that goes straight to RaiseNow. Both forms of a way use the same event, so its listeners
 * need not know which was taken.
 */
#include "interface/screens/ChallengeModeLevelClearedScreen.h"

#include "core/events/GameEvent.h"
#include "engine//reflection/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "interface/challenge/ChallengeModeUIController.h"

namespace ScreenManagement {

void ChallengeModeLevelClearedScreen::Enter() {
    // The leave state is reset on each entry, ahead of everything else, so an earlier departure
    // does not carry over into this one.
    ResetLeave();
    // The panel is filled before its slide begins, so it does not come into view with old results.
    if (challengeModeUIController) challengeModeUIController->PopulateLevelClearedPanelData();
    FadeOverlayRealTime(backgroundFadeAmount, backgroundOverlayFadeSpeed);
    if (challengeModeLevelClearedPanel)
        SlideIn(*challengeModeLevelClearedPanel, challengeModeLevelClearedPanelPositions, SlideAxis::Y);
    PlaySwoosh(true);
}

void ChallengeModeLevelClearedScreen::Exit() {
    if (challengeModeLevelClearedPanel)
        SlideOut(*challengeModeLevelClearedPanel, challengeModeLevelClearedPanelPositions, SlideAxis::Y);
    PlaySwoosh(false);
}

// ExitGame, ResetLevel and NextLevel differ only in the event and its name. The string must match
// the event beside it, so change the two together.
void ChallengeModeLevelClearedScreen::ExitGame() {
    LeaveLevel(ExitGameEvent, "ExitGameEvent", challengeModeLevelClearedPanel.Get(),
               challengeModeLevelClearedPanelPositions, exitFadeSpeed);
}
void ChallengeModeLevelClearedScreen::ResetLevel() {
    LeaveLevel(ResetLevelEvent, "ResetLevelEvent", challengeModeLevelClearedPanel.Get(),
               challengeModeLevelClearedPanelPositions, exitFadeSpeed);
}
void ChallengeModeLevelClearedScreen::NextLevel() {
    LeaveLevel(NextLevelUIEvent, "NextLevelUIEvent", challengeModeLevelClearedPanel.Get(),
               challengeModeLevelClearedPanelPositions, exitFadeSpeed);
}
// The Call forms pass no panel, positions or fade speed: they are for callers that want the event
// without the departure.
void ChallengeModeLevelClearedScreen::CallExitGameEvent() { RaiseNow(ExitGameEvent, "ExitGameEvent"); }
void ChallengeModeLevelClearedScreen::CallResetLevelEvent() { RaiseNow(ResetLevelEvent, "ResetLevelEvent"); }
void ChallengeModeLevelClearedScreen::CallNextLevelEvent() { RaiseNow(NextLevelUIEvent, "NextLevelUIEvent"); }

void ChallengeModeLevelClearedScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = ChallengeModeLevelClearedScreen;
    // All six actions are registered by name, so a scene can bind a button to either form.
    registry.Add<ChallengeModeLevelClearedScreen, LevelExitScreen>(kTypeName)
        .Field("challengeModeUIController", &Self::challengeModeUIController)
        .Field("challengeModeLevelClearedPanel", &Self::challengeModeLevelClearedPanel)
        .Field("challengeModeLevelClearedPanelPositions", &Self::challengeModeLevelClearedPanelPositions)
        .Field("ExitGameEvent", &Self::ExitGameEvent)
        .Field("ResetLevelEvent", &Self::ResetLevelEvent)
        .Field("NextLevelUIEvent", &Self::NextLevelUIEvent)
        .Field("exitFadeSpeed", &Self::exitFadeSpeed)
        .Method("ExitGame", &Self::ExitGame)
        .Method("ResetLevel", &Self::ResetLevel)
        .Method("NextLevel", &Self::NextLevel)
        .Method("CallExitGameEvent", &Self::CallExitGameEvent)
        .Method("CallResetLevelEvent", &Self::CallResetLevelEvent)
        .Method("CallNextLevelEvent", &Self::CallNextLevelEvent);
}

} // namespace ScreenManagement

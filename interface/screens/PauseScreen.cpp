/*
 * Runs the pause panel inside a level. Start sets up what stays fixed, namely the title and the
 * skip buttons; Enter and Exit slide the panel with its sound. Restart and exit go through
 * LevelExitScreen, which raises their event after the fade.
 */
#include "interface/screens/PauseScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "engine//reflection/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ScreenManagement {

void PauseScreen::Start() {
    // Without uiManagerData this is false, so the skip buttons are hidden rather than left in
    // whatever state the scene gave them.
    const bool showSkip = uiManagerData && uiManagerData->ShowSkipLevelButtons;
    if (nextLevelButton) nextLevelButton->SetActive(showSkip);
    if (previousLevelButton) previousLevelButton->SetActive(showSkip);
    if (worldCounterText && gameData) worldCounterText->SetText(ActAndLevelTitle(*gameData));
}

void PauseScreen::Enter() {
    // Pausing can happen several times in a level; a guard left set by LeaveLevel would block both
    // buttons on the next visit.
    ResetLeave();
    if (pausePanel) SlideIn(*pausePanel, pausePanelPositions, SlideAxis::Y);
    PlaySwoosh(true);
}

void PauseScreen::Exit() {
    if (pausePanel) SlideOut(*pausePanel, pausePanelPositions, SlideAxis::Y);
    PlaySwoosh(false);
}

// Shares one guard with ResetLevel, so whichever is pressed first wins and the other is ignored
// until the next Enter.
void PauseScreen::ExitGame() {
    LeaveLevel(ExitGameEvent, "ExitGameEvent", pausePanel.Get(), pausePanelPositions, exitFadeSpeed);
}
void PauseScreen::ResetLevel() {
    LeaveLevel(ResetLevelEvent, "ResetLevelEvent", pausePanel.Get(), pausePanelPositions, exitFadeSpeed);
}
// Raises at once, with no fade, slide or guard; a null event is logged by RaiseNow.
void PauseScreen::CallExitGameEvent() { RaiseNow(ExitGameEvent, "ExitGameEvent"); }
void PauseScreen::CallResetLevelEvent() { RaiseNow(ResetLevelEvent, "ResetLevelEvent"); }

// Names LevelExitScreen as the base, which is where PlaySwoosh is registered.
void PauseScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = PauseScreen;
    registry.Add<PauseScreen, LevelExitScreen>(kTypeName)
        .Field("gameData", &Self::gameData)
        .Field("uiManagerData", &Self::uiManagerData)
        .Field("worldCounterText", &Self::worldCounterText)
        .Field("nextLevelButton", &Self::nextLevelButton)
        .Field("previousLevelButton", &Self::previousLevelButton)
        .Field("pausePanel", &Self::pausePanel)
        .Field("pausePanelPositions", &Self::pausePanelPositions)
        .Field("ExitGameEvent", &Self::ExitGameEvent)
        .Field("ResetLevelEvent", &Self::ResetLevelEvent)
        .Field("exitFadeSpeed", &Self::exitFadeSpeed)
        .Method("ExitGame", &Self::ExitGame)
        .Method("ResetLevel", &Self::ResetLevel)
        .Method("CallExitGameEvent", &Self::CallExitGameEvent)
        .Method("CallResetLevelEvent", &Self::CallResetLevelEvent);
}

} // namespace ScreenManagement

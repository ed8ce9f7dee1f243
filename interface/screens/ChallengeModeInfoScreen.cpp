/*
 * Raises the pause event and brings in the information panel over a dimmed overlay, then undoes
 * each step on exit. Enter and Exit must stay paired: the resume event is raised only in Exit.
 */
#include "interface/screens/ChallengeModeInfoScreen.h"

#include "core/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void ChallengeModeInfoScreen::Enter() {
    if (PauseGameEvent) PauseGameEvent->Raise();
    // The real-time fade is used because the pause event has just been raised and the overlay must
    // still dim.
    FadeOverlayRealTime(backgroundFadeAmount, backgroundOverlayFadeSpeed);
    if (backgroundOverlay) backgroundOverlay->SetRaycastTarget(true);
    if (challengeModeInfoPanel) SlideIn(*challengeModeInfoPanel, challengeModeInfoPanelPositions, SlideAxis::Y);
    PlaySwoosh(true);
}

void ChallengeModeInfoScreen::Exit() {
    if (ResumeGameEvent) ResumeGameEvent->Raise();
    // Touches are released before the fade out starts, so the level can be played while the
    // overlay is still clearing.
    if (backgroundOverlay) backgroundOverlay->SetRaycastTarget(false);
    FadeOverlayRealTime(0.0f, backgroundOverlayFadeSpeed);
    if (challengeModeInfoPanel) SlideOut(*challengeModeInfoPanel, challengeModeInfoPanelPositions, SlideAxis::Y);
    PlaySwoosh(false);
}

void ChallengeModeInfoScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = ChallengeModeInfoScreen;
    // Lists only this class's own fields; the overlay and its fade settings come from the base,
    // LevelExitScreen.
    registry.Add<ChallengeModeInfoScreen, LevelExitScreen>(kTypeName)
        .Field("challengeModeInfoPanel", &Self::challengeModeInfoPanel)
        .Field("challengeModeInfoPanelPositions", &Self::challengeModeInfoPanelPositions)
        .Field("PauseGameEvent", &Self::PauseGameEvent)
        .Field("ResumeGameEvent", &Self::ResumeGameEvent);
}

} // namespace ScreenManagement

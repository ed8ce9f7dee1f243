/*
 * Slides the news panel and its back button in vertically over a faded background, and out again
 * through ClosePanel, which serves both Exit and callers that use its reflected name.
 */
#include "interface/screens/GameUpdatesScreen.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void GameUpdatesScreen::Enter() {
    FadeBackgroundOverlay(true);
    if (updatesPanel) SlideIn(*updatesPanel, updatesPanelPositions, SlideAxis::Y);
    if (backButton) {
        // The button accepts presses only after its own slide has ended, so the panel cannot be
        // closed by it halfway in.
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

void GameUpdatesScreen::Exit() { ClosePanel(); }

void GameUpdatesScreen::ClosePanel() {
    // Disabled before the slides start, so a second press during the way out does not close the
    // panel again.
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (updatesPanel) SlideOut(*updatesPanel, updatesPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void GameUpdatesScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = GameUpdatesScreen;
    registry.Add<GameUpdatesScreen, ScreenBase>(kTypeName)
        .Field("updatesPanel", &Self::updatesPanel)
        .Field("updatesPanelPositions", &Self::updatesPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Method("ClosePanel", &Self::ClosePanel);
}

} // namespace ScreenManagement

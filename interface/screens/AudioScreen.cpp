/*
 * Slides the sound settings panel and its back button in on entry and out on exit, with an opening
 * or closing swoosh. Every reference is tested before use, so one left unset in the scene just
 * drops that piece.
 */
#include "interface/screens/AudioScreen.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void AudioScreen::Enter() {
    if (audioPanel) SlideIn(*audioPanel, audioPanelPositions, SlideAxis::Y);
    if (backButton) {
        // The button is enabled when its slide in has finished, not when it starts. With
        // backButton unset there is no slide to wait for, so backButtonElement is not enabled
        // here.
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

void AudioScreen::Exit() {
    if (audioPanel) SlideOut(*audioPanel, audioPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void AudioScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = AudioScreen;
    registry.Add<AudioScreen, ScreenBase>(kTypeName)
        .Field("audioPanel", &Self::audioPanel)
        .Field("audioPanelPositions", &Self::audioPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement);
}

} // namespace ScreenManagement

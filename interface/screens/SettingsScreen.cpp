/*
 * Slides the settings panel and back button in and out along the Y axis, with the overlay fade and
 * window sounds around them. Start disables the buttons that the current mode rules out, Enter
 * opens the screen and Exit closes it. The panel and buttons are optional: an unset one is skipped
 * and the rest still runs.
 */
#include "interface/screens/SettingsScreen.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

namespace {
void Lock(engine::GameObject* object) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(false);
}
} // namespace

// The flags are read once here, so they have to be set before Start; the two locks are independent
// and both can apply.
void SettingsScreen::Start() {
    if (isBossFight) Lock(cameraButton.Get());
    if (isChallengeMode) Lock(difficultyButton.Get());
}

void SettingsScreen::Enter() {
    FadeBackgroundOverlay(true);
    if (settingsPanel) SlideIn(*settingsPanel, settingsPanelPositions, SlideAxis::Y);
    if (backButton) {
        // The button is made interactable when its slide completes, not when it begins.
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

// The overlay stays: the hub's screens open over it.
void SettingsScreen::Exit() {
    if (settingsPanel) SlideOut(*settingsPanel, settingsPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void SettingsScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = SettingsScreen;
    registry.Add<SettingsScreen, ScreenBase>(kTypeName)
        .Field("settingsPanel", &Self::settingsPanel)
        .Field("settingsPanelPositions", &Self::settingsPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("difficultyButton", &Self::difficultyButton)
        .Field("cameraButton", &Self::cameraButton)
        .Field("isBossFight", &Self::isBossFight)
        .Field("isChallengeMode", &Self::isChallengeMode);
}

} // namespace ScreenManagement

/*
 * Slides the panels of the rating prompt in and out and opens a store link when its rating button
 * is pressed. Start connects the button to OpenGamePage, which reads the platform flags at the
 * time of the press. Enter and Exit lean on the slide and sound helpers of ScreenBase and check
 * each panel reference first, so a scene may leave some unset.
 */
#include "interface/screens/ReviewGameScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/values/BoolVariable.h"
#include "engine/links/UrlOpener.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void ReviewGameScreen::Start() {
    if (ratingButtonElement) ratingButtonElement->onClick.AddListener(this, &ReviewGameScreen::OpenGamePage);
}

void ReviewGameScreen::OpenGamePage() {
    const std::string* link = nullptr;
    // An unset flag counts as false. Android is tested first, so it wins if both flags are true;
    // if neither is, link stays null and the press does nothing.
    if (IsAndroidPlatform && IsAndroidPlatform->Value)
        link = &androidPageLink;
    else if (IsIOSPlatform && IsIOSPlatform->Value)
        link = &iosPageLink;
    if (!link) return;
    if (engine::UrlOpener* opener = engine::UrlOpener::Current()) opener->OpenURL(*link);
}

void ReviewGameScreen::Enter() {
    FadeBackgroundOverlay(true);
    if (reviewGamePanel) SlideIn(*reviewGamePanel, reviewGamePanelPositions, SlideAxis::Y);
    if (linksPanel) SlideIn(*linksPanel, linksPanelPositions, SlideAxis::Y);
    if (backButton) {
        // The button is made interactable only when its slide has finished. The callback runs
        // later than Enter, so it tests the reference again at that point.
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

// Only starts the slides and returns: the panels are still moving when the state machine enters
// the next screen.
void ReviewGameScreen::Exit() {
    if (reviewGamePanel) SlideOut(*reviewGamePanel, reviewGamePanelPositions, SlideAxis::Y);
    if (linksPanel) SlideOut(*linksPanel, linksPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void ReviewGameScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = ReviewGameScreen;
    registry.Add<ReviewGameScreen, ScreenBase>(kTypeName)
        .Field("gameData", &Self::gameData)
        .Field("IsAndroidPlatform", &Self::IsAndroidPlatform)
        .Field("IsIOSPlatform", &Self::IsIOSPlatform)
        .Field("reviewGamePanel", &Self::reviewGamePanel)
        .Field("backButton", &Self::backButton)
        .Field("linksPanel", &Self::linksPanel)
        .Field("ratingButtonElement", &Self::ratingButtonElement)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("reviewGamePanelPositions", &Self::reviewGamePanelPositions)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("linksPanelPositions", &Self::linksPanelPositions)
        .Field("androidPageLink", &Self::androidPageLink)
        .Field("iosPageLink", &Self::iosPageLink)
        .Method("OpenGamePage", &Self::OpenGamePage);
}

} // namespace ScreenManagement

/*
 * Runs the home screen from the boot message to the menu and its game-service buttons. OnBootEvent
 * either goes straight to BootMenu or shows a message first; the message then ends by its delay or
 * by a click, and both ways lead to BootMenu. Enter and Exit slide the menu parts in and out on
 * later visits. Login results come in through GameServiceLoginStatus, which updates the buttons
 * and the authentication text.
 */
#include "interface/screens/HomeScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "engine/Runtime.h"
#include "engine/links/UrlOpener.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "interface/services/GameServices.h"

namespace ScreenManagement {

namespace {
constexpr float kMessageFade = 0.5f;
constexpr float kAuthenticationFade = 1.0f;
constexpr float kAuthenticationShown = 4.0f;
} // namespace

void HomeScreen::Start() {
    if (appVersionNumberField && gameData) {
        std::string version = "v." + gameData->AppVersionNumber;
        if (gameData->DemoMode) version += " (Demo)";
        appVersionNumberField->SetText(version);
    }
    // A login may already be complete when this screen starts, so its state is applied here rather
    // than waiting for a new report.
    if (GameServices* services = GameServices::Find(); services && services->IsAuthenticated()) {
        GameServiceLoginStatus(true);
    }
}

void HomeScreen::OnBootEvent() {
    // The message is skipped when it is switched off, already marked as shown, or has no text
    // field. The field check also covers the dereference at the end of this method.
    if (!gameData || !gameData->ShowStartupMessage || gameData->StartupMessageDisplayed || !startUpMessageField) {
        BootMenu();
        return;
    }
    // The overlay catches clicks while the message is up, which keeps the menu beneath from
    // reacting; BootMenu releases it.
    if (fullScreenOverlay) fullScreenOverlay->SetRaycastTarget(true);
    if (gameData->ShowGameTipsOnStartupMessage) {
        // With no tip written the authored message shows instead.
        if (!gamePlayTips.empty()) {
            // The pick is used directly as an index, so this relies on Range leaving out its upper
            // bound.
            const int pick = engine::Random::Range(0, static_cast<int>(gamePlayTips.size()));
            startUpMessageField->SetText("<color=#ffc000>Tip</color>: " + gamePlayTips[static_cast<std::size_t>(pick)]);
        }
    } else {
        // Marked in this branch only: the authored message is not repeated while the flag stays
        // set, whereas tips can appear on every boot event.
        gameData->StartupMessageDisplayed = true;
    }
    engine::Tweens::Alpha(*startUpMessageField, 1.0f, kMessageFade).OnComplete([this] { HideStartupMessage(); });
}

// Runs once the message is fully visible. The skip listener is added here, so clicks during the
// fade-in do nothing. The delay before the fade-out is the reading time.
void HomeScreen::HideStartupMessage() {
    if (fullScreenOverlayButton) fullScreenOverlayButton->onClick.AddListener(this, &HomeScreen::SkipStartupMessages);
    engine::Tweens::Alpha(*startUpMessageField, 0.0f, kMessageFade).SetDelay(startupMessageDelay).OnComplete([this] {
        BootMenu();
    });
}

void HomeScreen::SkipStartupMessages() {
    ClearOverlayClicks();
    if (!startUpMessageField) return;
    // The waiting fade-out also ends in BootMenu, so leaving it alive would boot the menu a second
    // time. The new fade has no delay and takes over that duty.
    engine::Tweens::Kill(*startUpMessageField);
    engine::Tweens::Alpha(*startUpMessageField, 0.0f, kMessageFade).OnComplete([this] { BootMenu(); });
}

void HomeScreen::ClearOverlayClicks() {
    // Drops every listener on the overlay button, not just the skip handler, so other code should
    // not rely on listeners added there before the menu boots.
    if (fullScreenOverlayButton) fullScreenOverlayButton->onClick.RemoveAllListeners();
}

// The order matters: the overlay is made opaque, listeners of ScreenInitializedEvent prepare
// behind it, and then it fades away. Its raycast target is turned off at once, so the menu takes
// clicks during the fade.
void HomeScreen::BootMenu() {
    ClearOverlayClicks();
    if (fullScreenOverlay) fullScreenOverlay->SetAlpha(1.0f);
    ScreenInitializedEvent.Invoke();
    if (fullScreenOverlay) {
        engine::Tweens::Alpha(*fullScreenOverlay, 0.0f, backgroundOverlayFadeSpeed);
        fullScreenOverlay->SetRaycastTarget(false);
    }
}

void HomeScreen::Enter() {
    // The first entry only records itself and moves nothing, because BootMenu reveals the menu at
    // startup. Later entries perform the slides.
    if (!initialized) {
        initialized = true;
        return;
    }
    // Gives the tween back so a caller can attach a completion, or null when the panel is not
    // assigned.
    auto slide = [this](engine::Ref<engine::RectTransform>& panel, engine::Vector2 positions, SlideAxis axis) {
        return panel ? &SlideIn(*panel, positions, axis).SetDelay(tweenEnterDelay) : nullptr;
    };
    // The shop scrollbar is reset when the logo arrives; with no logo assigned, that reset does
    // not happen.
    if (engine::Tween* logo = slide(gameLogo, gameLogoPositions, SlideAxis::Y))
        logo->OnComplete([this] { ResetElements(); });
    slide(playButton, playButtonPositions, SlideAxis::Y);
    slide(versionNumberFieldTransform, versionNumberFieldPositions, SlideAxis::Y);
    slide(storeIconsPanel, storeIconsPanelPositions, SlideAxis::X);
    slide(platformSpecificButtons, gameServiceButtonPositions, SlideAxis::X);
    slide(actionButtons, actionButtonPositions, SlideAxis::X);
    if (backgroundOverlay) {
        engine::Tweens::Alpha(*backgroundOverlay, 0.0f, backgroundOverlayFadeSpeed).SetDelay(tweenEnterDelay);
    }
}

void HomeScreen::Exit() { CloseScreen(); }

// Uses the same position pairs and axes as Enter, but without the entry delay. A part added to one
// list belongs in the other too.
void HomeScreen::CloseScreen() {
    auto slide = [this](engine::Ref<engine::RectTransform>& panel, engine::Vector2 positions, SlideAxis axis) {
        if (panel) SlideOut(*panel, positions, axis);
    };
    slide(gameLogo, gameLogoPositions, SlideAxis::Y);
    slide(playButton, playButtonPositions, SlideAxis::Y);
    slide(versionNumberFieldTransform, versionNumberFieldPositions, SlideAxis::Y);
    slide(storeIconsPanel, storeIconsPanelPositions, SlideAxis::X);
    slide(platformSpecificButtons, gameServiceButtonPositions, SlideAxis::X);
    slide(actionButtons, actionButtonPositions, SlideAxis::X);
}

void HomeScreen::ResetElements() {
    if (gameShopScrollbar) gameShopScrollbar->SetValue(0.0f);
}

void HomeScreen::ShowAuthenticationMessage(const std::string& text) {
    if (!authenticationMessageField) return;
    // The newer message replaces the one still fading.
    engine::Tweens::Kill(*authenticationMessageField);
    authenticationMessageField->SetText(text);
    engine::Tweens::Alpha(*authenticationMessageField, 1.0f, kAuthenticationFade).OnComplete([this] {
        HideAuthenticationMessage();
    });
}

void HomeScreen::HideAuthenticationMessage() {
    if (!authenticationMessageField) return;
    // A message left alone takes 1 to fade in, waits 4 and takes 1 to fade out, 6 in total.
    engine::Tweens::Alpha(*authenticationMessageField, 0.0f, kAuthenticationFade).SetDelay(kAuthenticationShown);
}

void HomeScreen::TogglePlayServicesUIElements(bool val) {
    for (engine::Ref<engine::GameObject>* object : {&achievementsButton, &leaderBoardsButton}) {
        if (!*object) continue;
        (*object)->SetActive(val);
        // The objects may lack a Button component, in which case they are just shown or hidden.
        if (auto* button = (*object)->GetComponent<engine::Button>()) button->SetInteractable(val);
    }
    ShowAuthenticationMessage(val ? "Logged in." : "Logged out.");
}

void HomeScreen::GameServiceLoginStatus(bool val) {
    TogglePlayServicesUIElements(val);
    if (gameServiceButtonImage)
        gameServiceButtonImage->SetSprite(val ? gameServiceButtonActiveSprite : gameServiceButtonInactiveSprite);
    if (gameServiceLoginButton) {
        // Manual login is offered only while signed out, so a successful login disables the button
        // and a failed one enables it again.
        if (auto* button = gameServiceLoginButton->GetComponent<engine::Button>()) button->SetEnabled(!val);
    }
    // Replaces the text that TogglePlayServicesUIElements has just set while its fade goes on.
    // "Logged in." and "Logged out." therefore remain visible only when that method is called on
    // its own.
    if (authenticationMessageField) authenticationMessageField->SetText(val ? "Signed In" : "Sign In Failed");
}

// Only starts the attempt. The outcome is not read here, and the text fades on its usual timing
// unless a newer message replaces it.
void HomeScreen::GameServiceLogin() {
    ShowAuthenticationMessage("Authenticating...");
    if (GameServices* services = GameServices::Find()) services->ManualAuthentication();
}

void HomeScreen::ShowAchievements() {
    if (GameServices* services = GameServices::Find()) services->ShowAchievementsUI();
}

void HomeScreen::ShowLeaderboards() {
    if (GameServices* services = GameServices::Find()) services->ShowLeaderboards();
}

void HomeScreen::OpenURL(const std::string& url) {
    // With no current opener the request is dropped silently.
    if (engine::UrlOpener* opener = engine::UrlOpener::Current()) opener->OpenURL(url);
}

void HomeScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = HomeScreen;
    // The methods listed at the end are reachable by name, including OnBootEvent, which starts the
    // whole message and menu sequence.
    registry.Add<HomeScreen, ScreenBase>(kTypeName)
        .Field("gameData", &Self::gameData)
        .Field("startupMessageDelay", &Self::startupMessageDelay)
        .Field("appVersionNumberField", &Self::appVersionNumberField)
        .Field("startUpMessageField", &Self::startUpMessageField)
        .Field("authenticationMessageField", &Self::authenticationMessageField)
        .Field("fullScreenOverlayButton", &Self::fullScreenOverlayButton)
        .Field("fullScreenOverlay", &Self::fullScreenOverlay)
        .Field("gameLogo", &Self::gameLogo)
        .Field("gameLogoPositions", &Self::gameLogoPositions)
        .Field("playButton", &Self::playButton)
        .Field("playButtonPositions", &Self::playButtonPositions)
        .Field("versionNumberFieldTransform", &Self::versionNumberFieldTransform)
        .Field("versionNumberFieldPositions", &Self::versionNumberFieldPositions)
        .Field("storeIconsPanel", &Self::storeIconsPanel)
        .Field("storeIconsPanelPositions", &Self::storeIconsPanelPositions)
        .Field("platformSpecificButtons", &Self::platformSpecificButtons)
        .Field("gameServiceButtonPositions", &Self::gameServiceButtonPositions)
        .Field("actionButtons", &Self::actionButtons)
        .Field("actionButtonPositions", &Self::actionButtonPositions)
        .Field("achievementsButton", &Self::achievementsButton)
        .Field("leaderBoardsButton", &Self::leaderBoardsButton)
        .Field("gameServiceLoginButton", &Self::gameServiceLoginButton)
        .Field("gameServiceButtonImage", &Self::gameServiceButtonImage)
        .Field("gameServiceButtonActiveSprite", &Self::gameServiceButtonActiveSprite)
        .Field("gameServiceButtonInactiveSprite", &Self::gameServiceButtonInactiveSprite)
        .Field("gameShopScrollbar", &Self::gameShopScrollbar)
        .Field("gamePlayTips", &Self::gamePlayTips)
        .Field("ScreenInitializedEvent", &Self::ScreenInitializedEvent)
        .Method("OnBootEvent", &Self::OnBootEvent)
        .Method("GameServiceLoginStatus", &Self::GameServiceLoginStatus)
        .Method("TogglePlayServicesUIElements", &Self::TogglePlayServicesUIElements)
        .Method("GameServiceLogin", &Self::GameServiceLogin)
        .Method("ShowAchievements", &Self::ShowAchievements)
        .Method("ShowLeaderboards", &Self::ShowLeaderboards)
        .Method("OpenURL", &Self::OpenURL)
        .Method("SkipStartupMessages", &Self::SkipStartupMessages);
}

} // namespace ScreenManagement

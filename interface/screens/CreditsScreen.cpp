#include "interface/screens/CreditsScreen.h"

#include "core/audio/MusicPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ScreenManagement {

namespace {
constexpr float kTextFadeOut = 0.02f;
constexpr float kMusicFadeOutSpeed = 0.3f;
constexpr float kAmbienceVolume = 0.2f;
} // namespace

void CreditsScreen::Start() { cParmsIn = TweenParams{creditsEasingIn, true}; }

void CreditsScreen::Enter() {
    // Back again before the last exit's texts were out: that exit's reset must not follow.
    StopTextFades();
    FadeOutAudioSource(envSounds.Get(), audioFadeOutAmount, 0.0f);
    if (musicPlayer) musicPlayer->PlaySoundTrack(creditsAudioTrack, false, true, audioFadeAmount, 1.0f, 0.0f, true);
    FadeBackgroundOverlay(true);
    if (creditsPanel) creditsPanel->SetActive(true);
    if (creditsTextPanel) {
        cParmsIn.Apply(engine::Tweens::MoveAnchoredY(*creditsTextPanel, creditsPanelEndPoint, creditsScrollSpeed));
    }
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::X).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

void CreditsScreen::Exit() {
    CloseScreen();
    if (musicPlayer) musicPlayer->FadeOutAudio(kMusicFadeOutSpeed, audioFadeOutAmount);
    FadeInAudioSource(envSounds.Get(), audioFadeAmount, kAmbienceVolume);
    StopTextFades();
    for (engine::Ref<engine::Text>& text : creditsTextList) {
        if (!text) continue;
        ++_textFadesLeft;
        engine::Tweens::Alpha(*text, 0.0f, kTextFadeOut).OnComplete([this] {
            if (--_textFadesLeft == 0) RepositionCreditsText();
        });
    }
    // Nothing to fade: the roll goes back at once.
    if (_textFadesLeft == 0) RepositionCreditsText();
}

void CreditsScreen::StopTextFades() {
    for (engine::Ref<engine::Text>& text : creditsTextList) {
        if (text) engine::Tweens::Kill(*text);
    }
    _textFadesLeft = 0;
}

void CreditsScreen::CloseScreen() {
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::X);
    PlayWindowSwooshClose();
}

void CreditsScreen::RepositionCreditsText() {
    if (creditsPanelTransform) {
        engine::Tweens::Kill(*creditsPanelTransform);
        creditsPanelTransform->SetAnchoredY(creditsPanelStartPoint);
    }
    for (engine::Ref<engine::Text>& text : creditsTextList) {
        if (text) text->SetAlpha(1.0f);
    }
    if (creditsPanel) creditsPanel->SetActive(false);
}

void CreditsScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = CreditsScreen;
    registry.Add<CreditsScreen, ScreenBase>(kTypeName)
        .Field("creditsTextPanel", &Self::creditsTextPanel)
        .Field("backButton", &Self::backButton)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("creditsAudioTrack", &Self::creditsAudioTrack)
        .Field("creditsPanelStartPoint", &Self::creditsPanelStartPoint)
        .Field("creditsPanelEndPoint", &Self::creditsPanelEndPoint)
        .Field("creditsEasingIn", &Self::creditsEasingIn)
        .Field("creditsScrollSpeed", &Self::creditsScrollSpeed)
        .Field("creditsPanel", &Self::creditsPanel)
        .Field("creditsPanelTransform", &Self::creditsPanelTransform)
        .Field("creditsTextList", &Self::creditsTextList)
        .Field("audioFadeAmount", &Self::audioFadeAmount)
        .Field("audioFadeOutAmount", &Self::audioFadeOutAmount)
        .Field("envSounds", &Self::envSounds)
        .Method("CloseScreen", &Self::CloseScreen)
        .Method("RepositionCreditsText", &Self::RepositionCreditsText);
}

} // namespace ScreenManagement

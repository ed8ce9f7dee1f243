#include "interface/screens/GameIntroScreen.h"

#include "core/audio/MusicPlayer.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "interface/intro/IntroTextController.h"

namespace ScreenManagement {

namespace {
constexpr float kSkipButtonDelay = 2.0f;
}

void GameIntroScreen::Enter() {
    _skipped = false;
    StartIntroEvent.Invoke();
    StartRoutine(PlayIntroTrackNextFrame());
    if (skipIntroButton) SlideIn(*skipIntroButton, skipIntroButtonPositions, SlideAxis::Y).SetDelay(kSkipButtonDelay);
}

engine::Routine GameIntroScreen::PlayIntroTrackNextFrame() {
    co_await engine::NextFrame{};
    PlayIntroTrack();
}

void GameIntroScreen::PlayIntroTrack() {
    if (musicPlayer) musicPlayer->PlaySoundTrack(introAudioTrack, false, true, audioFadeAmount, 1.0f, 0.0f, true);
}

void GameIntroScreen::SkipIntro() {
    if (_skipped) return;
    _skipped = true;
    HideSkipIntroButton();
    if (musicPlayer) musicPlayer->FadeOutAudio(audioFadeOutAmount, 0.0f);
    if (introTextController) introTextController->SkipIntro();
    ExitIntroEvent.Invoke();
}

void GameIntroScreen::HideSkipIntroButton() {
    if (skipIntroButton) SlideOut(*skipIntroButton, skipIntroButtonPositions, SlideAxis::Y);
}

void GameIntroScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = GameIntroScreen;
    registry.Add<GameIntroScreen, ScreenBase>(kTypeName)
        .Field("introTextController", &Self::introTextController)
        .Field("skipIntroButton", &Self::skipIntroButton)
        .Field("skipIntroButtonPositions", &Self::skipIntroButtonPositions)
        .Field("introAudioTrack", &Self::introAudioTrack)
        .Field("audioFadeAmount", &Self::audioFadeAmount)
        .Field("audioFadeOutAmount", &Self::audioFadeOutAmount)
        .Field("StartIntroEvent", &Self::StartIntroEvent)
        .Field("ExitIntroEvent", &Self::ExitIntroEvent)
        .Method("PlayIntroTrack", &Self::PlayIntroTrack)
        .Method("SkipIntro", &Self::SkipIntro)
        .Method("HideSkipIntroButton", &Self::HideSkipIntroButton);
}

} // namespace ScreenManagement

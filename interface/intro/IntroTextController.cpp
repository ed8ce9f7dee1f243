/*
 * Plays the intro's captions in order and, when asked, a final text that leads to the exit event.
 * Each caption fades in, is held while Update counts _timer, fades out and after a pause calls
 * PlayIntroTextSequence for the next, with tween callbacks linking the steps. The final text and
 * SkipIntro both end in RaiseExit, whose flag keeps the event to one raise.
 */
#include "interface/intro/IntroTextController.h"

#include "core/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void IntroTextController::Start() {
    // Counted once, so entries added to introTextBits later are not played.
    _totalTextEntries = static_cast<int>(introTextBits.size());
    if (introText) introText->SetAlpha(0.0f);
}

// Fades text and overlay together but gives done to one tween only, the overlay's if there is one,
// so the sequence does not advance twice. For done to run, at least one of the two has to be
// assigned.
void IntroTextController::FadeCaption(float alpha, std::function<void()> done) {
    if (introText) {
        engine::Tween& text = engine::Tweens::Alpha(*introText, alpha, fadeSpeed);
        if (!uiOverlay && done) text.OnComplete(done);
    }
    if (uiOverlay) {
        engine::Tween& overlay = engine::Tweens::Alpha(*uiOverlay, alpha, fadeSpeed);
        if (done) overlay.OnComplete(done);
    }
}

void IntroTextController::PlayIntroTextSequence() {
    // With three entries, indexes 0, 1 and 2 are played and the fourth call returns here, which
    // ends the chain.
    if (_skipping || _textIndex >= _totalTextEntries) return;
    _timer = 0.0f;
    if (introText) introText->SetText(introTextBits[static_cast<std::size_t>(_textIndex)]);
    // The hold starts when the fade-in has finished, so displayTextAmount does not include the
    // fade.
    FadeCaption(1.0f, [this] { _textDelay = true; });
    ++_textIndex;
}

void IntroTextController::Update() {
    if (!_textDelay) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= displayTextAmount) {
        _textDelay = false;
        HideCaption();
    }
}

void IntroTextController::HideCaption() {
    FadeCaption(0.0f, [this] { StartRoutine(NextCaptionAfterPause()); });
}

engine::Routine IntroTextController::NextCaptionAfterPause() {
    co_await engine::WaitForSeconds{kPauseBetweenCaptions};
    PlayIntroTextSequence();
}

void IntroTextController::PlayFinalText() {
    if (!_skipping) StartRoutine(FinalText());
}

engine::Routine IntroTextController::FinalText() {
    co_await engine::WaitForSeconds{kPauseBetweenCaptions};
    if (introText) introText->SetText(finalText);
    FadeCaption(1.0f, [this] { StartRoutine(FinalTextOut()); });
    PlayFinalTextEvent.Invoke();
}

engine::Routine IntroTextController::FinalTextOut() {
    co_await engine::WaitForSeconds{displayTextAmount};
    // Without a text there is no tween to report completion, so the exit is raised directly.
    if (!introText) {
        RaiseExit();
        co_return;
    }
    engine::Tweens::Alpha(*introText, 0.0f, fadeSpeed).OnComplete([this] { RaiseExit(); });
}

// What the captions still had planned is stopped, so only the skip's own fade leads out.
void IntroTextController::SkipIntro() {
    if (_skipping || _exitRaised) return;
    _skipping = true;
    _textDelay = false;
    // This drops a pending pause or final text, which could otherwise start a new fade during the
    // skip.
    StopAllRoutines();
    if (uiOverlay) engine::Tweens::Kill(*uiOverlay);
    if (introText) {
        engine::Tweens::Kill(*introText);
        engine::Tweens::Alpha(*introText, 0.0f, kSkipTextFade);
    }
    if (exitOverlay) {
        engine::Tweens::Kill(*exitOverlay);
        engine::Tweens::Alpha(*exitOverlay, 1.0f, kSkipOverlayFade).OnComplete([this] { RaiseExit(); });
    } else {
        RaiseExit();
    }
}

void IntroTextController::RaiseExit() {
    if (_exitRaised) return;
    _exitRaised = true;
    if (exitIntroEvent) exitIntroEvent->Raise();
}

void IntroTextController::Reflect(engine::TypeRegistry& registry) {
    using Self = IntroTextController;
    registry.Add<IntroTextController, engine::Behaviour>("IntroTextController")
        .Field("uiOverlay", &Self::uiOverlay)
        .Field("exitOverlay", &Self::exitOverlay)
        .Field("introText", &Self::introText)
        .Field("introTextBits", &Self::introTextBits)
        .Field("finalText", &Self::finalText)
        .Field("fadeSpeed", &Self::fadeSpeed)
        .Field("displayTextAmount", &Self::displayTextAmount)
        .Field("exitIntroEvent", &Self::exitIntroEvent)
        .Field("PlayFinalTextEvent", &Self::PlayFinalTextEvent)
        .Method("PlayIntroTextSequence", &Self::PlayIntroTextSequence)
        .Method("PlayFinalText", &Self::PlayFinalText)
        .Method("SkipIntro", &Self::SkipIntro);
}

/*
 * Rolls the credits panel and brings the player home, through chained tweens on real time that
 * each start the next step on completion. StartCredits shows the skip button and starts the roll;
 * RollCompleted shows the thanks and ends in GoHome. SkipCredits fades out and ends in GoHome too.
 * The two chains can overlap, so the later steps test _leaving, which only GoHome sets.
 */
#include "interface/ending/CreditsTextController.h"

#include "core/audio/MusicPlayer.h"
#include "core/flow/GameManager.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Both positions share the same x, so the button slides straight up by 82 into view and back down
// out of it.
constexpr engine::Vector2 kSkipShown{-70.0f, 35.0f};
constexpr engine::Vector2 kSkipHidden{-70.0f, -47.0f};
constexpr float kSkipSlide = 0.5f;
} // namespace

void CreditsTextController::Start() {
    if (!_musicPlayer) _musicPlayer = runtime().FindObjectOfType<MusicPlayer>();
}

void CreditsTextController::ShowSkipButton(bool shown) {
    if (!skipCreditsBtnTransform) return;
    engine::Tweens::MoveAnchored(*skipCreditsBtnTransform, shown ? kSkipShown : kSkipHidden, kSkipSlide)
        .SetEase(shown ? uiEasingIn : uiEasingOut)
        .SetRealTime();
}

void CreditsTextController::StartCredits() {
    if (uiOverlay) {
        // The skip button waits for the overlay's one-second fade, while the roll below starts
        // straight away.
        engine::Tweens::Alpha(*uiOverlay, 0.5f, 1.0f).SetRealTime().OnComplete([this] { ShowSkipButton(true); });
    } else {
        ShowSkipButton(true);
    }
    if (creditsPanel) creditsPanel->SetActive(true);
    // Without this transform RollCompleted is never reached, and only the skip leads home.
    if (creditsPanelTransform) {
        // creditsSpeed stands where the tween takes its duration, so a larger value rolls more
        // slowly: 80 means 80 seconds.
        engine::Tweens::MoveAnchored(*creditsPanelTransform, {0.0f, creditsPanelEndPoint}, creditsSpeed)
            .SetEase(creditsEasingIn)
            .SetRealTime()
            .OnComplete([this] { RollCompleted(); });
    }
}

void CreditsTextController::RollCompleted() {
    if (_leaving) return;
    // Shared by the paths with and without an exit overlay. With every reference set, the steps
    // are 2 s of overlay, 2 s of text fading in, a 2 s hold and 2 s of fading out, so home is
    // loaded about 8 s after the roll ends.
    auto thank = [this] {
        // Tested again at each step, because a skip may have gone home while the previous fade was
        // running.
        if (_leaving) return;
        ShowSkipButton(false);
        if (endText) {
            endText->SetText(kThanks);
            endText->SetAlignment(engine::TextAnchor::MiddleCenter);
            endText->SetAlpha(0.0f);
            engine::Tweens::Alpha(*endText, 1.0f, 2.0f).SetRealTime().OnComplete([this] {
                if (_leaving) return;
                ShowSkipButton(false);
                engine::Tweens::Alpha(*endText, 0.0f, 2.0f).SetDelay(2.0f).SetRealTime().OnComplete([this] {
                    GoHome();
                });
            });
        }
        // Invoked as the thanks begin to fade in, not when they are over. Without an end text it
        // still comes before the way home.
        OnCreditsDoneEvent.Invoke();
        if (!endText) GoHome();
    };
    if (exitOverlay) {
        engine::Tweens::Alpha(*exitOverlay, 1.0f, 2.0f).SetRealTime().OnComplete(thank);
    } else {
        thank();
    }
}

// Pressing skip does not set _leaving yet; that waits for the fade to finish. Until then the
// roll's own chain goes on running and may be the one that gets home first.
void CreditsTextController::SkipCredits() {
    if (_leaving) return;
    if (_musicPlayer) _musicPlayer->FadeOutAudio(0.1f, 0.0f);
    ShowSkipButton(false);
    if (exitOverlay) {
        engine::Tweens::Alpha(*exitOverlay, 1.0f, 1.5f).SetRealTime().OnComplete([this] { GoHome(); });
    } else {
        GoHome();
    }
}

// One way home only: a skip during the thanks, or a second skip press, must not load the home twice.
void CreditsTextController::GoHome() {
    if (_leaving) return;
    // Set before the load, so that a callback arriving during it already finds the way home taken.
    _leaving = true;
    if (GameManager* manager = GameManager::instance()) manager->LoadSelectedLevel(kHomeScene);
}

void CreditsTextController::Reflect(engine::TypeRegistry& registry) {
    using Self = CreditsTextController;
    registry.Add<CreditsTextController, engine::Behaviour>(kTypeName)
        .Field("uiOverlay", &Self::uiOverlay)
        .Field("exitOverlay", &Self::exitOverlay)
        .Field("endText", &Self::endText)
        .Field("creditsPanel", &Self::creditsPanel)
        .Field("creditsPanelTransform", &Self::creditsPanelTransform)
        .Field("creditsPanelEndPoint", &Self::creditsPanelEndPoint)
        .Field("skipCreditsBtnTransform", &Self::skipCreditsBtnTransform)
        .Field("creditsEasingIn", &Self::creditsEasingIn)
        .Field("uiEasingIn", &Self::uiEasingIn)
        .Field("uiEasingOut", &Self::uiEasingOut)
        .Field("creditsSpeed", &Self::creditsSpeed)
        .Field("OnCreditsDoneEvent", &Self::OnCreditsDoneEvent)
        .Field("_musicPlayer", &Self::_musicPlayer)
        .Method("StartCredits", &Self::StartCredits)
        .Method("SkipCredits", &Self::SkipCredits);
}

/*
 * Runs two timed sequences of boss cards, in which the end of one step starts the next. A title
 * fades in, its completion starts a wait, the wait hides the card again, and the completion of
 * that fade raises the closing event. The defeat sequence takes the same path with a wait in front
 * and an extra image. Both share ShowCard and the same title and bars, so they are meant to run
 * one after the other. Start must run first, since it builds the slide parameters.
 */
#include "interface/hud/BossUIController.h"

#include "core/data/GameManagerDataSO.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void BossUIController::Start() {
    // The easings are read once here, so a later change to the easing fields does not reach the
    // slides.
    _menuParmsIn = TweenParams{uiEasingIn, true};
    _menuParmsOut = TweenParams{uiEasingOut, true};
}

void BossUIController::ShowCard(bool val, void (BossUIController::*completion)()) {
    const float alpha = val ? 1.0f : 0.0f;
    // Showing fades over 1 second, hiding over half a second; the slides take their own value from
    // uiSpeedIn or uiSpeedOut.
    const float fade = val ? 1.0f : 0.5f;
    const float slide = val ? uiSpeedIn : uiSpeedOut;
    const TweenParams& params = val ? _menuParmsIn : _menuParmsOut;
    // The sequence hangs on this image: the completion is attached to its fade alone, so without a
    // title no later step follows. The slides are not waited for.
    if (bossTitle) {
        engine::Tweens::Alpha(*bossTitle, alpha, fade)
            .SetRealTime()
            .OnComplete([self = engine::Ref<BossUIController>(this), completion] {
                // The controller may be gone by the time the fade ends, so it is held through a
                // Ref and tested. The completion itself is not tested and must not be null.
                if (self) (self.Get()->*completion)();
            });
    }
    auto move = [&](const engine::Ref<engine::RectTransform>& rect, engine::Vector2 shown, engine::Vector2 hidden) {
        if (rect) params.Apply(engine::Tweens::MoveAnchored(*rect, val ? shown : hidden, slide));
    };
    // The title drops from 60 above its place, while the bars move outwards from 68 to 151 on the
    // left and from -68 to -148 on the right; hiding heads for the second value again.
    move(bossTitleTransform, {0.0f, 0.0f}, {0.0f, 60.0f});
    if (bossTitleLeftBar) engine::Tweens::Alpha(*bossTitleLeftBar, alpha, fade).SetRealTime();
    move(bossTitleLeftBarTransform, {151.0f, 0.0f}, {68.0f, 0.0f});
    if (bossTitleRightBar) engine::Tweens::Alpha(*bossTitleRightBar, alpha, fade).SetRealTime();
    move(bossTitleRightBarTransform, {-148.0f, 0.0f}, {-68.0f, 0.0f});
}

void BossUIController::DisplayBossTitle(bool val) {
    ShowCard(val, val ? &BossUIController::DelayTitleDisplay : &BossUIController::BossTitleEnd);
}

void BossUIController::DisplayBossDefeatTitle(bool val) {
    ShowCard(val, val ? &BossUIController::DelayDefeatTitleDisplay : &BossUIController::BossDefeatTitleEnd);
    const float alpha = val ? 1.0f : 0.0f;
    // Uses the same fade times as ShowCard, so the defeat image appears and vanishes together with
    // the title.
    if (defeated) engine::Tweens::Alpha(*defeated, alpha, val ? 1.0f : 0.5f).SetRealTime();
    if (defeatedTransform) {
        const TweenParams& params = val ? _menuParmsIn : _menuParmsOut;
        params.Apply(engine::Tweens::MoveAnchored(*defeatedTransform,
                                                  val ? engine::Vector2{0.0f, -63.0f} : engine::Vector2{0.0f, -100.0f},
                                                  val ? uiSpeedIn : uiSpeedOut));
    }
}

void BossUIController::InitiateBossTitleDefeat() { StartRoutine(StartDefeatTitle(), "InitiateBossTitleDefeat"); }
void BossUIController::DelayTitleDisplay() { StartRoutine(DelayTitle(), "DelayTitleDisplay"); }
void BossUIController::BossTitleEnd() { OnBossTitleEndEvent.Invoke(); }
void BossUIController::DelayDefeatTitleDisplay() { StartRoutine(DelayDefeatTitle(), "DelayDefeatTitleDisplay"); }

void BossUIController::BossDefeatTitleEnd() {
    // Without game data the ending counts as the normal one. Exactly one of the two events is
    // raised.
    if (gameManagerData && gameManagerData->DemoMode)
        OnBossTitleBetaEndEvent.Invoke();
    else
        OnBossTitleDefeatEndEvent.Invoke();
}

engine::Routine BossUIController::DelayTitle() {
    // At normal game speed the title takes 1 second to fade in, 1 to wait and 0.5 to fade out, 2.5
    // in all.
    co_await _titleHideWait;
    DisplayBossTitle(false);
    // Raised as the hiding starts; OnBossTitleEndEvent follows when the title's fade is over.
    OnBossTitleDelayEvent.Invoke();
}

engine::Routine BossUIController::StartDefeatTitle() {
    // The defeat sequence lasts 2 + 1 + 5 + 0.5 = 8.5 seconds at normal game speed: this wait, the
    // fade in, the wait in DelayDefeatTitle and the fade out.
    co_await _bosstitleDefeatWait;
    DisplayBossDefeatTitle(true);
    OnBossTitleDefeatStartEvent.Invoke();
}

engine::Routine BossUIController::DelayDefeatTitle() {
    co_await engine::WaitForSeconds{5.0f};
    DisplayBossDefeatTitle(false);
    OnBossTitleDefeatDelayEvent.Invoke();
}

void BossUIController::Reflect(engine::TypeRegistry& registry) {
    using Self = BossUIController;
    // Scene data refers to these strings, so renaming one breaks the scenes that use it.
    registry.Add<BossUIController, engine::Behaviour>("BossUIController")
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("uiEasingIn", &Self::uiEasingIn)
        .Field("uiEasingOut", &Self::uiEasingOut)
        .Field("uiSpeedIn", &Self::uiSpeedIn)
        .Field("uiSpeedOut", &Self::uiSpeedOut)
        .Field("bossTitle", &Self::bossTitle)
        .Field("bossTitleLeftBar", &Self::bossTitleLeftBar)
        .Field("bossTitleRightBar", &Self::bossTitleRightBar)
        .Field("defeated", &Self::defeated)
        .Field("bossTitleTransform", &Self::bossTitleTransform)
        .Field("bossTitleLeftBarTransform", &Self::bossTitleLeftBarTransform)
        .Field("bossTitleRightBarTransform", &Self::bossTitleRightBarTransform)
        .Field("defeatedTransform", &Self::defeatedTransform)
        .Field("OnBossTitleDelayEvent", &Self::OnBossTitleDelayEvent)
        .Field("OnBossTitleEndEvent", &Self::OnBossTitleEndEvent)
        .Field("OnBossTitleDefeatStartEvent", &Self::OnBossTitleDefeatStartEvent)
        .Field("OnBossTitleDefeatDelayEvent", &Self::OnBossTitleDefeatDelayEvent)
        .Field("betaNote", &Self::betaNote)
        .Field("OnBossTitleDefeatEndEvent", &Self::OnBossTitleDefeatEndEvent)
        .Field("OnBossTitleBetaEndEvent", &Self::OnBossTitleBetaEndEvent)
        .Method("DisplayBossTitle", &Self::DisplayBossTitle)
        .Method("DisplayBossDefeatTitle", &Self::DisplayBossDefeatTitle)
        .Method("InitiateBossTitleDefeat", &Self::InitiateBossTitleDefeat)
        .Method("DelayTitleDisplay", &Self::DelayTitleDisplay)
        .Method("BossTitleEnd", &Self::BossTitleEnd)
        .Method("DelayDefeatTitleDisplay", &Self::DelayDefeatTitleDisplay)
        .Method("BossDefeatTitleEnd", &Self::BossDefeatTitleEnd);
}

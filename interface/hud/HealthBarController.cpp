/*
 * Fades a health bar in when the HealthBar below it reports activity and out again after a
 * timeout. Start subscribes to that report and makes the parts transparent, ActivateHealthBar
 * starts the showing, and Update counts the time and ends it. Despite its name, _hideHealthbar is
 * true while the bar is shown and the count towards hiding runs.
 */
#include "interface/hud/HealthBarController.h"

#include "core/effects/HealthBar.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HealthBarController::Awake() { _healthBar = gameObject().GetComponentInChildren<HealthBar>(true); }

void HealthBarController::Start() {
    if (_healthBar) _healthBar->OnHealthBarActivated.Add(this, &HealthBarController::ActivateHealthBar);
    // A zero duration sets the alpha directly, so the bar starts out invisible instead of fading
    // away.
    FadeTo(0.0f, 0.0f);
}

void HealthBarController::OnDestroy() {
    // Takes back the subscription made in Start, so that the event does not call a destroyed
    // controller.
    if (_healthBar) _healthBar->OnHealthBarActivated.Remove(this, &HealthBarController::ActivateHealthBar);
}

void HealthBarController::FadeTo(float alpha, float duration) {
    if (titleText) {
        if (duration <= 0.0f)
            titleText->SetAlpha(alpha);
        else
            engine::Tweens::Alpha(*titleText, alpha, duration);
    }
    for (const auto* image : {&healthBarBorderBackground, &healthBarBorder, &healthBarFill}) {
        if (!*image) continue;
        if (duration <= 0.0f)
            (*image)->SetAlpha(alpha);
        else
            engine::Tweens::Alpha(**image, alpha, duration);
    }
}

void HealthBarController::Update() {
    // A parent that turns by a negative x scale would mirror the bar and its text. The bar's own x
    // is negated too, and the signs cancel: -1 * -0.01 = 0.01. Without a parent the bar counts as
    // facing right.
    const bool facingRight = !parentTransform || parentTransform->localScale().x > 0.0f;
    _transformVector = {facingRight ? 0.01f : -0.01f, 0.01f, 0.01f};
    transform().SetLocalScale(_transformVector);
    if (!_hideHealthbar) return;
    _timer += engine::Time::deltaTime();
    // The count includes the fade in: with the defaults of 5 and 2 seconds, the bar is fully
    // visible for about 3 seconds. The timer is zeroed so that the next showing gets its full
    // time.
    if (_timer > healthBarTimeout) {
        _timer = 0.0f;
        _hideHealthbar = false;
        FadeTo(0.0f, healthBarFadeOutTime);
    }
}

void HealthBarController::ActivateHealthBar(bool) {
    // Fading in takes the same time as fading out.
    FadeTo(1.0f, healthBarFadeOutTime);
    _hideHealthbar = true;
}

void HealthBarController::Reflect(engine::TypeRegistry& registry) {
    using Self = HealthBarController;
    registry.Add<HealthBarController, engine::Behaviour>("HealthBarController")
        .Field("parentTransform", &Self::parentTransform)
        .Field("healthBarTimeout", &Self::healthBarTimeout)
        .Field("healthBarFadeOutTime", &Self::healthBarFadeOutTime)
        .Field("titleText", &Self::titleText)
        .Field("healthBarBorderBackground", &Self::healthBarBorderBackground)
        .Field("healthBarBorder", &Self::healthBarBorder)
        .Field("healthBarFill", &Self::healthBarFill)
        .Method("ActivateHealthBar", &Self::ActivateHealthBar);
}

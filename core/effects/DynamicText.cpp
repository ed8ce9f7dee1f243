/*
 * Fades a text in or out after an optional delay, then retires its object once it has faded out.
 * FadeText sets the text and either starts the fade or arms the delay; Update counts the delay,
 * then moves the alpha, and a finished fade-out goes on to EndText. Disabling the component
 * cancels both phases.
 */
#include "core/effects/DynamicText.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>

void DynamicText::Start() {
    if (!dynamicTextField)
        engine::Log::Warning("DynamicText on '" + gameObject().name() + "': the text component is missing");
    if (hideTextOnStart) SetAlpha(0.0f);
}

// The new text shows at once, even when the fade itself waits for fadeDelay. A fade already
// running stands still during that wait.
void DynamicText::FadeText(const std::string& fadeType, const std::string& textValue) {
    fadeTextType = fadeType;
    if (dynamicTextField) dynamicTextField->SetText(textValue);
    if (fadeDelay > 0.0f)
        _startFadeDelay = true;
    else
        RunFade();
}

void DynamicText::Update() {
    float dt = engine::Time::deltaTime();
    if (_startFadeDelay) {
        _timer += dt;
        if (_timer > fadeDelay) {
            // The flag is cleared before RunFade because RunFade may call Update itself, which
            // would otherwise land in this delay branch again.
            _timer = 0.0f;
            _startFadeDelay = false;
            RunFade();
        }
        return;
    }
    if (!_fading) return;
    _fadeElapsed += dt;
    // fadeSpeed is a duration, not a rate: with 2 and 0.5 elapsed, t is 0.25, so a fade-out from
    // alpha 0.8 stands at 0.6.
    float t = fadeSpeed > 0.0f ? std::min(_fadeElapsed / fadeSpeed, 1.0f) : 1.0f;
    SetAlpha(_fadeFrom + (_fadeTo - _fadeFrom) * t);
    if (t < 1.0f) return;
    _fading = false;
    // The exact comparison works because RunFade sets the target to exactly 0 or 1.
    if (_fadeTo == 0.0f) EndText();
}

void DynamicText::OnDisable() {
    _fading = false;
    _startFadeDelay = false;
    _timer = 0.0f;
}

// A newer fade takes over from where the text stands.
void DynamicText::RunFade() {
    // An unknown type changes nothing here, so a fade in progress carries on.
    if (fadeTextType != "in" && fadeTextType != "out") return;
    _fading = true;
    _fadeFrom = Alpha();
    _fadeTo = fadeTextType == "in" ? 1.0f : 0.0f;
    _fadeElapsed = 0.0f;
    // With no duration the fade completes within this call, so a fade-out has already run EndText
    // when it returns.
    if (fadeSpeed <= 0.0f) Update();
}

void DynamicText::EndText() {
    if (poolable)
        gameObject().SetActive(false);
    else
        runtime().Destroy(&gameObject());
    // Leaves a pooled text at its starting alpha for the next use.
    SetAlpha(hideTextOnStart ? 0.0f : 1.0f);
}

void DynamicText::SetAlpha(float alpha) {
    if (dynamicTextField) dynamicTextField->SetAlpha(alpha);
}

// Without a text component the fade still runs its course, counting from 1.
float DynamicText::Alpha() const { return dynamicTextField ? dynamicTextField->alpha() : 1.0f; }

void DynamicText::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DynamicText, engine::Behaviour>("DynamicText")
        .Field("poolable", &DynamicText::poolable)
        .Field("dynamicTextField", &DynamicText::dynamicTextField)
        .Field("fadeSpeed", &DynamicText::fadeSpeed)
        .Field("fadeDelay", &DynamicText::fadeDelay)
        .Field("hideTextOnStart", &DynamicText::hideTextOnStart)
        .Field("fadeTextType", &DynamicText::fadeTextType)
        .Method("FadeText", &DynamicText::FadeText);
}

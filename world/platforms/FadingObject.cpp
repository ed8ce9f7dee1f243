#include "world/platforms/FadingObject.h"

#include "core/events/GameEvent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kStep = 0.1f; // blink counter step per frame
}

void FadingObject::Awake() {
    for (engine::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        _sprites.emplace_back(sprite);
    _box2d = GetComponent<engine::BoxCollider2D>();
}

void FadingObject::Start() {
    if (!objectVisible) ShowObject(false);
    if (!waitForEvent || initialStart) StartRoutine(Fade(objectVisible ? fadeOutTime : fadeInTime));
}

void FadingObject::FadeObject() { StartRoutine(Fade(objectVisible ? fadeOutTime : fadeInTime)); }

engine::Routine FadingObject::Fade(float wait) {
    co_await engine::WaitForSeconds{wait};
    if (objectVisible)
        _startFadeOut = true;
    else
        _startFadeIn = true;
}

void FadingObject::Update() {
    if (_startFadeOut && _currentFadeOutIteration < _totalFadeOutIterations) {
        _fadeOutTime += kStep;
        if (_fadeOutTime >= objectFadeOutTime) {
            SetAlpha(0.5f);
            _fadeOutTime = 0.0f;
            _startFadeOut = false;
            _startFadeIn = true;
        }
    }
    if (_startFadeIn && _currentFadeOutIteration < _totalFadeOutIterations) {
        _fadeInTime += kStep;
        if (_fadeInTime >= objectFadeInTime) {
            SetAlpha(1.0f);
            _fadeInTime = 0.0f;
            _startFadeIn = false;
            _startFadeOut = true;
            ++_currentFadeOutIteration;
        }
    }
    if (_currentFadeOutIteration >= _totalFadeOutIterations) {
        objectVisible = !objectVisible;
        _startFadeOut = false;
        _startFadeIn = false;
        _currentFadeOutIteration = 1;
        ShowObject(objectVisible);
    }
}

void FadingObject::SetAlpha(float alpha) {
    for (const auto& sprite : _sprites)
        if (sprite) sprite->SetAlpha(alpha);
}

void FadingObject::ShowObject(bool show) {
    SetAlpha(show ? 1.0f : 0.0f);
    if (_box2d) _box2d->SetEnabled(show);
    if (waitForEvent) {
        if (_fadeEvent) _fadeEvent->Raise();
        return;
    }
    StartRoutine(Fade(show ? fadeOutTime : fadeInTime));
}

void FadingObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<FadingObject, engine::Behaviour>("FadingObject")
        .Field("fadeOutTime", &FadingObject::fadeOutTime)
        .Field("fadeInTime", &FadingObject::fadeInTime)
        .Field("objectFadeOutTime", &FadingObject::objectFadeOutTime)
        .Field("objectFadeInTime", &FadingObject::objectFadeInTime)
        .Field("objectVisible", &FadingObject::objectVisible)
        .Field("initialStart", &FadingObject::initialStart)
        .Field("waitForEvent", &FadingObject::waitForEvent)
        .Field("_fadeEvent", &FadingObject::_fadeEvent)
        .Method("FadeObject", &FadingObject::FadeObject);
}

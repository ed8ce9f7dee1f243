/*
 * Switches an object between shown and solid, and hidden and not solid, with a blink before each
 * switch. A wait in _pendingFades runs down in TickFades and sets a start flag; Update then blinks
 * by handing control between the two flags, and after the last round flips the visibility through
 * ShowObject. That queues the next wait, which keeps the cycle going, or with waitForEvent raises
 * the event and leaves the next start to FadeObject.
 */
#include "world/platforms/FadingObject.h"

#include "core/events/GameEvent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <vector>

namespace {
constexpr float kStep = 0.1f;       // blink counter step per frame
constexpr float kTimeSlack = 1e-6f; // so that a wait of 0.5 s at a 1/60 s step ends on frame 30
} // namespace

void FadingObject::Awake() {
    for (engine::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        _sprites.emplace_back(sprite);
    _box2d = GetComponent<engine::BoxCollider2D>();
    // A fifth wait at the same time still works, but makes the vector grow.
    _pendingFades.reserve(4);
}

void FadingObject::Start() {
    if (!objectVisible) ShowObject(false);
    if (!waitForEvent || initialStart) StartFade(objectVisible ? fadeOutTime : fadeInTime);
}

void FadingObject::FadeObject() { StartFade(objectVisible ? fadeOutTime : fadeInTime); }

void FadingObject::StartFade(float wait) { _pendingFades.push_back({wait, engine::Time::frameCount()}); }

// A wait that runs out starts the blink that fits the visibility of that moment.
void FadingObject::TickFades() {
    const std::uint64_t frame = engine::Time::frameCount();
    const float dt = engine::Time::deltaTime();
    for (PendingFade& fade : _pendingFades) {
        // The frame that queued a wait does not count toward it, since its delta time passed
        // before the wait began.
        if (fade.frame == frame) continue;
        fade.secondsLeft -= dt;
        if (fade.secondsLeft > kTimeSlack) continue;
        if (objectVisible)
            _startFadeOut = true;
        else
            _startFadeIn = true;
    }
    // Repeats the loop's test, so exactly the waits that have just fired are removed; erasing
    // inside the loop would invalidate its iterators.
    std::erase_if(_pendingFades,
                  [frame](const PendingFade& fade) { return fade.frame != frame && fade.secondsLeft <= kTimeSlack; });
}

void FadingObject::Update() {
    // The iteration goes from 1 to 4, which makes three rounds. With objectFadeOutTime at 0.5 this
    // half lasts about five frames, whatever the frame rate.
    if (_startFadeOut && _currentFadeOutIteration < _totalFadeOutIterations) {
        _fadeOutTime += kStep;
        if (_fadeOutTime >= objectFadeOutTime) {
            SetAlpha(0.5f);
            _fadeOutTime = 0.0f;
            _startFadeOut = false;
            _startFadeIn = true;
        }
    }
    // Not an else: when the block above hands over, this half takes its first step in the same
    // frame.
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
        // Back to 1 and not 0, so that the next blink has three rounds again.
        _currentFadeOutIteration = 1;
        ShowObject(objectVisible);
    }
    // Runs last, so a wait that ends now sees the visibility after any switch above, and its blink
    // begins in the next frame.
    TickFades();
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
    // The wait fits the state just entered: fadeOutTime while shown, fadeInTime while hidden.
    StartFade(show ? fadeOutTime : fadeInTime);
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

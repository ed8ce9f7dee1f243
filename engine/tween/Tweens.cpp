/*
 * Builds the tweens game code starts and hands them to the current runtime's TweenModule. The
 * typed helpers supply a getter and a setter; the start value is read through the getter only when
 * the tween begins, and the function returned then writes the interpolated values. The returned
 * reference is there for chaining settings such as SetDelay and SetEase.
 */
#include "engine/tween/Tweens.h"

#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The helpers return a reference to a tween, so without a module there is nothing to hand back and
// the process aborts with a message.
TweenModule& Module() {
    Runtime* runtime = Runtime::Current();
    TweenModule* module = runtime ? runtime->GetModule<TweenModule>() : nullptr;
    if (!module) {
        std::fprintf(stderr, "tweens need a runtime with the tween module\n");
        std::abort();
    }
    return *module;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

// A tween of one value read by `get` and written by `set`, interpolated with `lerp`.
template <class T, class Get, class Set> Tween& Make(Object* target, T to, float duration, Get get, Set set) {
    // Runs when the delay ends, not when the tween is created. A move to 100 that waits behind a
    // move to 40 therefore starts from 40.
    return Module().Add(target, duration, [get, set, to]() -> std::function<void(float)> {
        const T from = get();
        return [set, from, to](float t) { set(Lerp(from, to, t)); };
    });
}
} // namespace

// The lambdas hold the target by reference, here and in the helpers below. Passing it to Add as
// well is what ties the tween to its lifetime, since a tween ends once its target is destroyed.
Tween& Tweens::MoveAnchoredX(RectTransform& r, float x, float duration) {
    return Make(
        &r, x, duration, [&r] { return r.anchoredPosition().x; }, [&r](float v) { r.SetAnchoredX(v); });
}

Tween& Tweens::MoveAnchoredY(RectTransform& r, float y, float duration) {
    return Make(
        &r, y, duration, [&r] { return r.anchoredPosition().y; }, [&r](float v) { r.SetAnchoredY(v); });
}

Tween& Tweens::MoveAnchored(RectTransform& r, Vector2 p, float duration) {
    return Make(
        &r, p, duration, [&r] { return r.anchoredPosition(); }, [&r](Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween& Tweens::Size(RectTransform& r, Vector2 s, float duration) {
    return Make(
        &r, s, duration, [&r] { return r.sizeDelta(); }, [&r](Vector2 v) { r.SetSizeDelta(v); });
}

Tween& Tweens::Move(Transform& t, Vector3 p, float duration) {
    return Make(
        &t, p, duration, [&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); });
}

Tween& Tweens::MoveLocal(Transform& t, Vector3 p, float duration) {
    return Make(
        &t, p, duration, [&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); });
}

Tween& Tweens::Scale(Transform& t, Vector3 s, float duration) {
    return Make(
        &t, s, duration, [&t] { return t.localScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); });
}

Tween& Tweens::Alpha(Graphic& g, float a, float duration) {
    return Make(
        &g, a, duration, [&g] { return g.alpha(); }, [&g](float v) { g.SetAlpha(v); });
}

Tween& Tweens::Alpha(CanvasGroup& g, float a, float duration) {
    return Make(
        &g, a, duration, [&g] { return g.alpha; }, [&g](float v) { g.alpha = v; });
}

Tween& Tweens::Alpha(SpriteRenderer& s, float a, float duration) {
    return Make(
        &s, a, duration, [&s] { return s.color.a; }, [&s](float v) { s.SetAlpha(v); });
}

Tween& Tweens::ColorTo(Graphic& g, Color c, float duration) {
    // Goes to the module directly because the blend is Color::Lerp, and Make relies on the Lerp
    // overloads above.
    return Module().Add(&g, duration, [&g, c]() -> std::function<void(float)> {
        const Color from = g.color();
        return [&g, from, c](float t) { g.SetColor(Color::Lerp(from, c, t)); };
    });
}

Tween& Tweens::Value(Object* owner, float from, float to, float duration, std::function<void(float)> set) {
    // Nothing is read at the start: `from` is fixed at the call, even with a delay.
    return Module().Add(owner, duration, [from, to, set = std::move(set)]() -> std::function<void(float)> {
        return [from, to, set](float t) { set(Lerp(from, to, t)); };
    });
}

Tween& Tweens::DelayedCall(Object* owner, float delay, std::function<void()> onComplete) {
    // With no duration and no value to apply, the delay is the whole running time. It counts in
    // game time unless the caller adds SetRealTime.
    return Module().Add(owner, 0.0f, nullptr).SetDelay(delay).OnComplete(std::move(onComplete));
}

// These go through Module too, so calling them without a tween module aborts instead of doing
// nothing.
void Tweens::Kill(const Object& target) { Module().Kill(target); }
void Tweens::Kill(TweenId id) { Module().Kill(id); }
void Tweens::KillAll() { Module().KillAll(); }
bool Tweens::IsTweening(const Object& target) { return Module().IsTweening(target); }

} // namespace engine

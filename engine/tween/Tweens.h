#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class Graphic;
class CanvasGroup;
class RectTransform;
class SpriteRenderer;
class Transform;

// The tweens game code starts, on the current runtime's tween module:
//   Tweens::MoveAnchoredY(panel, 120.0f, 0.57f).SetEase(Ease::BackOut).SetRealTime();
struct Tweens {
    static Tween& MoveAnchoredX(RectTransform& target, float x, float duration);
    static Tween& MoveAnchoredY(RectTransform& target, float y, float duration);
    static Tween& MoveAnchored(RectTransform& target, Vector2 position, float duration);
    static Tween& Size(RectTransform& target, Vector2 sizeDelta, float duration);
    static Tween& Move(Transform& target, Vector3 position, float duration);
    static Tween& MoveLocal(Transform& target, Vector3 localPosition, float duration);
    static Tween& Scale(Transform& target, Vector3 localScale, float duration);
    // The alpha of an image or a text.
    static Tween& Alpha(Graphic& target, float alpha, float duration);
    static Tween& Alpha(CanvasGroup& target, float alpha, float duration);
    static Tween& Alpha(SpriteRenderer& target, float alpha, float duration);
    static Tween& ColorTo(Graphic& target, Color color, float duration);
    // Any float: `set` receives the value from `from` to `to`; `owner` (may be null) ends it when destroyed.
    static Tween& Value(Object* owner, float from, float to, float duration, std::function<void(float)> set);
    // Nothing but a delay before `onComplete` (a timer in the tween's time).
    static Tween& DelayedCall(Object* owner, float delay, std::function<void()> onComplete);

    static void Kill(const Object& target);
    static void Kill(TweenId id);
    static void KillAll();
    static bool IsTweening(const Object& target);
};

} // namespace engine

/*
 * Steps one tween through its delay, its start and its end. The Advance that uses up the delay
 * calls `_begin` to get the setter; that call and later ones feed it eased fractions until the
 * duration is reached, and then the completion callback runs. Kill only raises the finished flag,
 * which the next Advance sees first.
 */
#include "engine/tween/Tween.h"

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

#include <algorithm>

namespace engine {

Tween::Tween(TweenId id, Object* target, float duration, Begin begin)
    : _id(id), _target(target), _hasTarget(target != nullptr), _duration(std::max(0.0f, duration)),
      _begin(std::move(begin)) {
    if (auto* component = dynamic_cast<Component*>(target))
        _owner = &component->gameObject();
    else if (auto* object = dynamic_cast<GameObject*>(target))
        _owner = object;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    _realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    return *this;
}

bool Tween::BelongsTo(const Object& object) const {
    Object* current = _target.Get();
    // `_owner` is a plain pointer, so it counts only while the target is alive.
    return current && (current == &object || _owner == &object);
}

bool Tween::Advance(float dt) {
    if (_finished) return true;
    if (_hasTarget && !_target) {
        _finished = true; // the target went away: end silently
        return true;
    }
    if (!_started) {
        if (_delay > dt) {
            _delay -= dt;
            return false;
        }
        // Time left over from the delay counts toward the duration: 0.25 s of delay and a dt of
        // 0.4 start the tween 0.15 s in.
        dt -= _delay;
        _delay = 0.0f;
        _started = true;
        _apply = _begin ? _begin() : nullptr;
    }
    _elapsed += dt;
    const bool done = _elapsed >= _duration;
    // Testing done first keeps a zero duration from dividing by zero.
    const float t = done ? 1.0f : _elapsed / _duration;
    if (_apply) _apply(Evaluate(_ease, t));
    if (!done) return false;
    _finished = true;
    if (_onComplete) {
        // Moved to a local so the running callback survives if it sets a new one on this tween.
        auto onComplete = std::move(_onComplete);
        onComplete();
    }
    return true;
}

} // namespace engine

#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class GameObject;

using TweenId = std::uint64_t;

// One running tween. The value is read when its delay ends, so chained tweens start from where
// the previous one left off. A tween whose target has been destroyed ends without completing.
class Tween {
public:
    // Reads the start value and returns the function that applies the eased fraction 0..1.
    using Begin = std::function<std::function<void(float)>()>;

    Tween(TweenId id, Object* target, float duration, Begin begin);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Real time ignores the time scale, so the tween also runs while the game is paused.
    Tween& SetRealTime(bool realTime = true);
    Tween& OnComplete(std::function<void()> onComplete);

    TweenId id() const { return _id; }
    float duration() const { return _duration; }
    float delay() const { return _delay; }
    Ease ease() const { return _ease; }
    bool realTime() const { return _realTime; }
    bool finished() const { return _finished; }
    // The target given at creation, or null once it is destroyed.
    Object* target() const { return _target.Get(); }
    bool BelongsTo(const Object& object) const;

    // Advances by `dt` seconds; returns true once the tween has ended (completed or dropped).
    bool Advance(float dt);
    void Kill() { _finished = true; }

private:
    TweenId _id;
    Ref<Object> _target;
    bool _hasTarget = false;
    const GameObject* _owner = nullptr;
    float _duration;
    float _delay = 0.0f;
    float _elapsed = 0.0f;
    Ease _ease = Ease::Linear;
    bool _realTime = false;
    bool _started = false;
    bool _finished = false;
    Begin _begin;
    std::function<void(float)> _apply;
    std::function<void()> _onComplete;
};

} // namespace engine

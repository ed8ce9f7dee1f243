/*
 * Owns the tweens and steps them in the order they were added. Killing only marks a tween
 * finished; it stays in the list until the sweep at the end of Advance, so callbacks can kill or
 * add tweens during the walk.
 */
#include "engine/tween/TweenModule.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace engine {

engine::Tween& TweenModule::Add(Object* target, float duration, engine::Tween::Begin begin) {
    // Each tween has its own allocation, so references to it survive growth of the vector. Ids
    // start at 1, which leaves 0 free to mean no tween.
    _tweens.push_back(std::make_unique<engine::Tween>(_nextId++, target, duration, std::move(begin)));
    return *_tweens.back();
}

void TweenModule::Kill(TweenId id) {
    for (auto& tween : _tweens) {
        if (tween->id() == id) tween->Kill();
    }
}

void TweenModule::Kill(const Object& target) {
    for (auto& tween : _tweens) {
        if (tween->BelongsTo(target)) tween->Kill();
    }
}

void TweenModule::KillAll() {
    for (auto& tween : _tweens) tween->Kill();
}

bool TweenModule::IsTweening(const Object& target) const {
    // Finished tweens can still be in the list before the sweep, so the flag has to be checked as
    // well.
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& tween) { return !tween->finished() && tween->BelongsTo(target); });
}

bool TweenModule::IsRunning(TweenId id) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& tween) { return tween->id() == id && !tween->finished(); });
}

std::size_t TweenModule::count() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return !tween->finished(); }));
}

void TweenModule::Advance(float gameDelta, float realDelta) {
    // Tweens added by completion callbacks join in next frame; the vector may grow meanwhile,
    // so it is walked by index.
    const std::size_t running = _tweens.size();
    for (std::size_t i = 0; i < running; ++i) {
        engine::Tween& tween = *_tweens[i];
        tween.Advance(tween.realTime() ? realDelta : gameDelta);
    }
    // Erasing waits until the walk is over because it shifts the indices. It also destroys the
    // tweens, which ends the life of references returned by Add.
    std::erase_if(_tweens, [](const auto& tween) { return tween->finished(); });
}

void TweenModule::Tween(Runtime& runtime) { Advance(runtime.time.deltaTime, runtime.time.unscaledDeltaTime); }

} // namespace engine

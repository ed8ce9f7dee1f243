#pragma once

#include "engine/EngineModule.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// Runs every tween once a frame in the Tween phase, game-time ones on the scaled delta and
// real-time ones on the unscaled delta.
class TweenModule final : public EngineModule {
public:
    // The returned tween stays valid until it ends; keep its id, not the reference, beyond that.
    engine::Tween& Add(Object* target, float duration, engine::Tween::Begin begin);

    void Kill(TweenId id);
    // Ends the tweens of this object, or of any component of this game object, without completing them.
    void Kill(const Object& target);
    void KillAll();
    bool IsTweening(const Object& target) const;
    bool IsRunning(TweenId id) const;
    std::size_t count() const;

    void Advance(float gameDelta, float realDelta);
    void Tween(Runtime& runtime) override;
    void SceneUnloading(Runtime&, Scene&) override {}

private:
    std::vector<std::unique_ptr<engine::Tween>> _tweens;
    TweenId _nextId = 1;
};

} // namespace engine

#pragma once

#include "engine/EngineModule.h"
#include "engine/object/LiveList.h"

#include <vector>

namespace engine {

class Animator;
class Runtime;

// Steps the enabled animators once a frame, after the updates and routines, and so runs their
// clip events; registers the clip and controller loaders.
class AnimationModule final : public EngineModule {
public:
    explicit AnimationModule(Runtime& runtime);

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Animate(Runtime& runtime) override;

private:
    LiveList<Animator> _animators;
};

} // namespace engine

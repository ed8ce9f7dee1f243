#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}
class BreakablePlatform;

// The three state behaviours of a crumbling platform's animator: each, once its state's clip has
// played through, moves the platform's cycle on.
class PlatformStateBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator, float normalizedTime) override;

protected:
    virtual void ClipEnded(BreakablePlatform& platform) = 0;
    engine::Ref<BreakablePlatform> _breakablePlatform;
};

// On the breaking state: the collapse count starts.
class AnimationPlatformDebris : public PlatformStateBehaviour {
public:
    static void Reflect(engine::TypeRegistry& registry);

protected:
    void ClipEnded(BreakablePlatform& platform) override;
};

// On the collapsed state: the rebuild count starts.
class AnimationPlatformCollapse : public PlatformStateBehaviour {
public:
    static void Reflect(engine::TypeRegistry& registry);

protected:
    void ClipEnded(BreakablePlatform& platform) override;
};

// On the rebuilding state: the platform is whole again.
class AnimationPlatformReactivate : public PlatformStateBehaviour {
public:
    static void Reflect(engine::TypeRegistry& registry);

protected:
    void ClipEnded(BreakablePlatform& platform) override;
};

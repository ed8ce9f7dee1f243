/*
 * Links the platform's animation states to its cycle. On entering a state the platform is looked
 * up on the animator's object, and once the clip has played through, the subclass's ClipEnded
 * calls the matching platform method.
 */
#include "world/breakables/PlatformStateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/breakables/BreakablePlatform.h"

void PlatformStateBehaviour::OnStateEnter(engine::Animator& animator) {
    _breakablePlatform = animator.gameObject().GetComponent<BreakablePlatform>();
}

// A normalized time of 1 is one full play of the clip. ClipEnded runs on every update past that
// point, not once, so the platform methods must bear repeated calls: two ignore them while their
// count runs, and ReactivatePlatform sets the same state again.
void PlatformStateBehaviour::OnStateUpdate(engine::Animator&, float normalizedTime) {
    if (normalizedTime > 1.0f && _breakablePlatform) ClipEnded(*_breakablePlatform);
}

void AnimationPlatformDebris::ClipEnded(BreakablePlatform& platform) { platform.CollapsePlatform(); }

void AnimationPlatformCollapse::ClipEnded(BreakablePlatform& platform) { platform.RespawnPlatform(); }

void AnimationPlatformReactivate::ClipEnded(BreakablePlatform& platform) { platform.ReactivatePlatform(); }

void AnimationPlatformDebris::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AnimationPlatformDebris, engine::StateMachineBehaviour>("AnimationPlatformDebris");
}

void AnimationPlatformCollapse::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AnimationPlatformCollapse, engine::StateMachineBehaviour>("AnimationPlatformCollapse");
}

void AnimationPlatformReactivate::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AnimationPlatformReactivate, engine::StateMachineBehaviour>("AnimationPlatformReactivate");
}

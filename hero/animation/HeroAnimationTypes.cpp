/*
 * Registers the hero's animation behaviours in one call by handing the registry to each class's
 * own Reflect; engine::Behaviour, named there as a base, has to be registered earlier.
 */
#include "hero/animation/HeroAnimationTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "hero/animation/AgentAnimation.h"
#include "hero/animation/AgentAnimationEffects.h"
#include "hero/animation/AgentRenderer.h"
#include "hero/animation/IsGroundedCheck.h"

// A base registers before the types derived from it.
void RegisterHeroAnimationTypes(engine::TypeRegistry& registry) {
    AgentAnimation::Reflect(registry);
    AgentRenderer::Reflect(registry);
    AgentAnimationEffects::Reflect(registry);
    IsGroundedCheck::Reflect(registry);
}

#include "hero/animation/HeroAnimationTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "hero/animation/AgentAnimation.h"
#include "hero/animation/AgentRenderer.h"

// A base registers before the types derived from it.
void RegisterHeroAnimationTypes(engine::TypeRegistry& registry) {
    AgentAnimation::Reflect(registry);
    AgentRenderer::Reflect(registry);
}

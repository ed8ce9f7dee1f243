/*
 * Registers the four health components by passing one registry to each Reflect in turn; a new
 * component needs its own call here to join them.
 */
#include "hero/health/HeroHealthTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "hero/health/Damageable.h"
#include "hero/health/ForceFieldController.h"
#include "hero/health/HittableInvincibilityFeedback.h"
#include "hero/health/WaterDrownFeedback.h"

void RegisterHeroHealthTypes(engine::TypeRegistry& registry) {
    Damageable::Reflect(registry);
    HittableInvincibilityFeedback::Reflect(registry);
    WaterDrownFeedback::Reflect(registry);
    ForceFieldController::Reflect(registry);
}

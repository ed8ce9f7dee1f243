/*
 * Registers the collectible components by passing one registry to each class's static Reflect,
 * which adds that type with its named fields and any bindable methods.
 */
#include "world/collectibles/WorldCollectiblesTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "world/collectibles/AgentSpawnItems.h"
#include "world/collectibles/AttractBehavior.h"
#include "world/collectibles/Collectible.h"
#include "world/collectibles/PowerUp.h"

void RegisterWorldCollectiblesTypes(engine::TypeRegistry& registry) {
    Collectible::Reflect(registry);
    PowerUp::Reflect(registry);
    AgentSpawnItems::Reflect(registry);
    AttractBehavior::Reflect(registry);
}

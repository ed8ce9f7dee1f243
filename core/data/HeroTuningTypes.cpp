/*
 * Registers the hero and movement tuning types, then hands the same registry on for the catalogue
 * assets.
 */
#include "core/data/HeroTuningTypes.h"

#include "core/data/AgentCatalogueAssets.h"
#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "core/data/AgentMovementDataSO.h"
#include "engine/reflection/TypeRegistry.h"

void RegisterHeroTuningTypes(engine::TypeRegistry& registry) {
    AgentDataSO::Reflect(registry);
    // Skipped when the registry already holds the type, so an earlier registration is not
    // repeated; the other calls have no such check.
    if (!registry.Of<AgentInputDataSO>()) AgentInputDataSO::Reflect(registry);
    AgentMovementDataSO::Reflect(registry);
    RegisterAgentCatalogueAssets(registry);
}

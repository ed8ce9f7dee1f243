/*
 * Hands the registry to AgentCollision so that the contact damage component gets registered.
 */
#include "world/damage/WorldDamageTypes.h"

#include "world/damage/AgentCollision.h"

void RegisterWorldDamageTypes(engine::TypeRegistry& registry) { AgentCollision::Reflect(registry); }

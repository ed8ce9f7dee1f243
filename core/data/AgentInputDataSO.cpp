/*
 * Lists the movement input asset and its one vector in the reflection table.
 */
#include "core/data/AgentInputDataSO.h"

#include "engine/reflection/TypeBuilder.h"

void AgentInputDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentInputDataSO, engine::DataAsset>("AgentInputDataSO")
        .Field("MovementVector", &AgentInputDataSO::MovementVector);
}

/*
 * Registers the walking enemies' movement tuning as a data asset, with its state number, speeds,
 * rates and sound.
 */
#include "core/data/AgentMovementDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/reflection/TypeBuilder.h"

void AgentMovementDataSO::Reflect(engine::TypeRegistry& registry) {
    // The field names are the quoted strings, Decelartion included, so a new spelling there would
    // be a different field to the registry.
    registry.Add<AgentMovementDataSO, engine::DataAsset>("AgentMovementDataSO")
        .Field("AnimationState", &AgentMovementDataSO::AnimationState)
        .Field("MaxSpeed", &AgentMovementDataSO::MaxSpeed)
        .Field("NormalSpeed", &AgentMovementDataSO::NormalSpeed)
        .Field("WaterSpeed", &AgentMovementDataSO::WaterSpeed)
        .Field("SprintSpeed", &AgentMovementDataSO::SprintSpeed)
        .Field("Acceleration", &AgentMovementDataSO::Acceleration)
        .Field("Decelartion", &AgentMovementDataSO::Decelartion)
        .Field("WalkAudioEvent", &AgentMovementDataSO::WalkAudioEvent);
}

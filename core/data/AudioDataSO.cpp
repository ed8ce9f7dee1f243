/*
 * Registers the bag of clips with its list as one field.
 */
#include "core/data/AudioDataSO.h"

#include "engine/reflection/TypeBuilder.h"

void AudioDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AudioDataSO, engine::DataAsset>("AudioDataSO").Field("sounds", &AudioDataSO::sounds);
}

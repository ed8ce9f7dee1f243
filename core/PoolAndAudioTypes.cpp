/*
 * Registers the two pool types and three audio event types by calling each class's own Reflect on
 * one registry, with AudioEvent ahead of SimpleAudioEvent and CompositeAudioEvent.
 */
#include "core/PoolAndAudioTypes.h"

#include "core/audio/AudioEvent.h"
#include "core/audio/CompositeAudioEvent.h"
#include "core/audio/SimpleAudioEvent.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolManager.h"

void RegisterCorePoolAndAudioTypes(engine::TypeRegistry& registry) {
    Pool::Reflect(registry);
    PoolManager::Reflect(registry);
    AudioEvent::Reflect(registry);
    SimpleAudioEvent::Reflect(registry);
    CompositeAudioEvent::Reflect(registry);
}

#include "core/PoolAndAudioTypes.h"

#include "core/pools/Pool.h"
#include "core/pools/PoolManager.h"

void RegisterCorePoolAndAudioTypes(engine::TypeRegistry& registry) {
    Pool::Reflect(registry);
    PoolManager::Reflect(registry);
}

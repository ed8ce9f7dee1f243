/*
 * Registers both pool behaviours by calling the Reflect function of each.
 */
#include "core/pools/CorePoolsTypes.h"

#include "core/pools/Pool.h"
#include "core/pools/PoolManager.h"

void RegisterCorePoolsTypes(engine::TypeRegistry& registry) {
    Pool::Reflect(registry);
    PoolManager::Reflect(registry);
}

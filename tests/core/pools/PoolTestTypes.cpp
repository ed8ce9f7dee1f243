/*
 * Supplies the probe's way back into the pool, filed under its own tag, and the test world's
 * options.
 */
#include "PoolTestTypes.h"

#include "core/CoreTypes.h"
#include "core/pools/Pool.h"
#include "engine/reflection/TypeBuilder.h"

void PooledProbe::Poolable() {
    ++returns;
    Pool::singleton->Add(&gameObject(), gameObject().tag());
}

engine::testing::HarnessOptions PoolWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/core/pools/data";
    options.registerTypes = [](engine::TypeRegistry& registry) {
        RegisterCoreTypes(registry);
        // Registered beside the core types, so test data can name it.
        registry.Add<PooledProbe, engine::Behaviour>("PooledProbe");
    };
    return options;
}

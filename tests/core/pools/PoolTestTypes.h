#pragma once

#include "core/pools/IPoolable.h"
#include "engine/object/Behaviour.h"
#include "engine/testing/Harness.h"

// A pooled object that counts its enables and gives itself back to the pool when asked.
class PooledProbe : public engine::Behaviour, public IPoolable {
public:
    int enables = 0;
    int returns = 0;

    void OnEnable() override { ++enables; }
    void Poolable() override;
};

engine::testing::HarnessOptions PoolWorld();

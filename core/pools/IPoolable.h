#pragma once

// Something pooled that knows how to give itself back: pooled particles, projectiles, thrown
// weapons, rolling boulders.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Poolable() = 0;
};

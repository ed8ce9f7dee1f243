#pragma once

// Something that shows an explosion when it is removed: projectiles.
class IExplodable {
public:
    virtual ~IExplodable() = default;
    virtual void Explodable() = 0;
};

#pragma once

// An object ticked once per frame by the update registry, with the scaled frame time.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

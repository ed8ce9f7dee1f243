#pragma once

// A moving object that starts when the hero lands on it.
class IMoveable {
public:
    virtual ~IMoveable() = default;
    virtual void TriggerCollision() = 0;
};

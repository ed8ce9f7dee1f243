#pragma once

// Something the hero's ground detector can break by standing on it.
class IBreakable {
public:
    virtual ~IBreakable() = default;
    virtual void BreakObject() = 0;
};

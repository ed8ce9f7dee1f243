#pragma once

#include <string>

// An object a switch sets "on" or "off": gates.
class ISwitch {
public:
    virtual ~ISwitch() = default;
    virtual void SetState(const std::string& state) = 0;
};

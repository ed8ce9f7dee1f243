#pragma once

#include "engine/input/InputDevices.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named axes of the older input layer: each reads its keys as -1, 0 or 1 and a gamepad axis
// as its analog value; the input furthest from rest wins.
struct LegacyAxis {
    std::string name;
    std::vector<int> negativeKeys;
    std::vector<int> positiveKeys;
    int padAxis = -1;            // SDL game controller axis, up and right positive
    std::vector<int> padButtons; // held: 1
    float padDeadZone = 0.19f;
};

class LegacyAxes {
public:
    LegacyAxes(); // "Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump"

    const LegacyAxis* Find(std::string_view name) const;
    // Unsmoothed value in -1..1.
    float Raw(const LegacyAxis& axis, const InputDevices& devices) const;
    const std::vector<LegacyAxis>& axes() const { return _axes; }

private:
    std::vector<LegacyAxis> _axes;
};

} // namespace engine

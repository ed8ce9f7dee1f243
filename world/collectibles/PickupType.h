#pragma once

// What the hero's pickup detector has touched.
enum class PickupType { collectible = 0, powerup = 1 };

class IPickupable {
public:
    virtual ~IPickupable() = default;
    virtual PickupType DetectPickupType() const = 0;
};

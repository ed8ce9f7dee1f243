#pragma once

namespace engine {
class Rigidbody2D;
}

// A pickup that drops throw out of their position: collectibles and score power-ups. The spawn
// helpers arm it and give its body the launch velocity.
class ISpawnedItem {
public:
    virtual ~ISpawnedItem() = default;
    // Holds collisions back for a moment, so the item is not taken the instant it appears.
    virtual void StartCollisionDelay() = 0;
    // Lets the item be taken at once.
    virtual void AllowCollision() = 0;
    // The body that is launched, or null.
    virtual engine::Rigidbody2D* LaunchBody() = 0;
};

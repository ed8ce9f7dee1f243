#pragma once

#include <memory>

class b2World;

namespace engine {

class PhysicsWorld2D;

// A copy of a physics world's bodies and fixtures as they stand, stepped by the physics library
// alone, without the engine around it: what the physics benchmark measures the engine's step
// against.
class BareWorldCopy final {
public:
    explicit BareWorldCopy(PhysicsWorld2D& world);
    ~BareWorldCopy();
    BareWorldCopy(const BareWorldCopy&) = delete;
    BareWorldCopy& operator=(const BareWorldCopy&) = delete;

    void Step(float dt, int velocityIterations, int positionIterations);
    int contactCount() const;
    // Contacts in the engine's own world, for comparison.
    static int ContactCountOf(PhysicsWorld2D& world);

private:
    std::unique_ptr<b2World> _world;
};

} // namespace engine

#pragma once

namespace engine {
class Transform;
}

// A collectible that the hero's magnet pulls toward a target.
class IAttractable {
public:
    virtual ~IAttractable() = default;
    virtual void AttractObject(engine::Transform* target) = 0;
};

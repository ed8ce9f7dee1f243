#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/groups/FiringOrder.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

// Makes a group of lava bubbles leap in its order every firingRate seconds.
class BounceObjectController : public engine::Behaviour {
public:
    FiringPattern firingPattern = FiringPattern::Sequential;
    float firingRate = 1.0f;
    bool autoPlay = false;
    std::vector<engine::Ref<engine::GameObject>> bounceObjects; // each with a BounceObject

    void StartBouncing() { _canBounce = true; }
    void StopBouncing();
    bool bouncing() const { return _canBounce; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canBounce = false;
    FiringClock _clock;
    FiringOrder _order;
};

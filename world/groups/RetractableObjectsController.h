#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/groups/FiringOrder.h"

#include <vector>

namespace engine {
class TypeRegistry;
}
class RetractableAnimatedObject;
class RetractableObject;

// Sends a group of spikes out in its order every retractingRate seconds. It always runs: the
// running flag is set again each frame before firing.
class RetractableObjectsController : public engine::Behaviour {
public:
    bool animatedObjects = false; // which list is used
    RetractingPattern retractPattern = RetractingPattern::Sequential;
    float retractingRate = 1.0f;
    std::vector<engine::Ref<RetractableObject>> retractableObjects;
    std::vector<engine::Ref<RetractableAnimatedObject>> retractableAnimatedObjects;

    void StartRetracting() { _canRetract = true; }
    void StopRetracting() { _canRetract = false; }

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Act(int index);

    bool _canRetract = false;
    FiringClock _clock;
    FiringOrder _order;
};

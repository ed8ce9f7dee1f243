#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

enum class RaycastType { Line = 0, Sphere = 1 };

// Measures each frame how far a target is and whether it is within two ranges; collapsing
// objects read the results.
class DetectDistance : public engine::Behaviour {
public:
    bool detectDistance = true;
    bool showRaycast = false;                        // not read
    ::RaycastType raycastType = ::RaycastType::Line; // not read
    engine::Ref<engine::GameObject> target;
    float distanceRange = 100;
    float targetRange = 50;
    bool targetInRange = false;
    bool targetReached = false;

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};

#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}
class Agent;

// The platform the hero stands on during a physics step: leaving it carries the hero by what the
// platform moved since it was boarded, then gives the hero its own gravity back.
struct PlatformRide {
    engine::Ref<engine::Transform> platform;
    engine::Vector3 boardedAt;

    void Board(engine::Transform& on);
    void Leave(Agent* agent);
};

#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// The flags one enemy's actions and decisions leave for each other and for the scene to read.
class AIActionData : public engine::Behaviour {
public:
    bool Attack = false;
    bool TargetSpotted = false;
    bool Arrived = false;
    bool Patrol = false;

    static void Reflect(engine::TypeRegistry& registry);
};

// The direction the actions last chose and the point they last aimed at.
class AIMovementData : public engine::Behaviour {
public:
    engine::Vector2 Direction;
    engine::Vector2 PointOfInterest;

    static void Reflect(engine::TypeRegistry& registry);
};

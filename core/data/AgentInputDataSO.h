#pragma once

#include "engine/Asset.h"
#include "engine/math/Vector2.h"

namespace engine {
class TypeRegistry;
}

// The hero's current movement input: the input components write it, the states read it.
class AgentInputDataSO : public engine::DataAsset {
public:
    engine::Vector2 MovementVector;

    static void Reflect(engine::TypeRegistry& registry);
};

#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"

namespace engine {
class TypeRegistry;
}

// The hero's current movement input, shared by the input components that write it and the
// states that read it each frame.
class AgentInputDataSO : public engine::DataAsset {
public:
    engine::Vector2 MovementVector;

    static void Reflect(engine::TypeRegistry& registry);
};

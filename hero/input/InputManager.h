#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hero/input/InputState.h"
#include "hero/input/LegacyInputTypes.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

// Samples the configured axes into the player's button table each frame.
class InputManager : public engine::Behaviour {
public:
    std::vector<InputAxisState> inputs;
    engine::Ref<InputState> inputState;

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};

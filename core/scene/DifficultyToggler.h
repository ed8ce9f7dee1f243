#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Removes its object on "easy": the extra hazards and enemies of the harder settings.
class DifficultyToggler : public engine::Behaviour {
public:
    StringReference difficultySetting;

    void ToggleDifficulty();

    void Start() override { ToggleDifficulty(); }

    static void Reflect(engine::TypeRegistry& registry);
};

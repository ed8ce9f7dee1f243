#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Marks the home scene; it has no behaviour of its own.
class MainMenuManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeRegistry& registry);
};

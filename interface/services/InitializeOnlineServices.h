#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// Starts the online services with an environment name; the game runs on without them when they
// fail, and nothing is said.
class InitializeOnlineServices : public engine::Behaviour {
public:
    std::string environment = "development";
    engine::Event<> OnlineServicesActivatedEvent;

    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);
};

#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

namespace ScreenManagement {

class ScreensController;
class ScreensFactory;

// Starts a scene's screens at creation: registers them, builds the state machine, hands it to
// the controller and raises the boot event (the home scene reveals its home screen on it).
class Bootstrap : public engine::Behaviour {
public:
    engine::Ref<ScreensController> screensController;
    engine::Ref<ScreensFactory> screensFactory;
    engine::Event<> OnBootEvent;

    void Awake() override;
    void Boot();

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement

/*
 * Wires the screen framework together on Awake: the factory indexes its screens, a state machine
 * is built on that factory, and the controller receives the machine.
 */
#include "interface/screens/Bootstrap.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"
#include "interface/screens/ScreensFactory.h"

#include <memory>

namespace ScreenManagement {

void Bootstrap::Awake() { Boot(); }

void Bootstrap::Boot() {
    if (!screensFactory || !screensController) {
        engine::Log::Error("Bootstrap on '" + gameObject().name() +
                           "': screensFactory and screensController are required");
        return;
    }
    screensFactory->Initialize();
    // The machine keeps a reference to the factory, not a copy, so the factory must outlive it.
    screensController->Initialize(std::make_shared<ScreenStateMachine>(*screensFactory));
    // Raised last, so that listeners can already enter screens through the controller.
    OnBootEvent.Invoke();
}

void Bootstrap::Reflect(engine::TypeRegistry& registry) {
    using Self = Bootstrap;
    registry.Add<Bootstrap, engine::Behaviour>("Bootstrap")
        .Field("screensController", &Self::screensController)
        .Field("screensFactory", &Self::screensFactory)
        .Field("OnBootEvent", &Self::OnBootEvent)
        .Method("Boot", &Self::Boot);
}

} // namespace ScreenManagement

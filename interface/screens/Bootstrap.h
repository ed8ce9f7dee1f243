#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <set>
#include <string>
#include <string_view>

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

    // Wakes after every other component of its scene (screens included), so it boots them ready.
    static constexpr int kExecutionOrder = 1000;

    void Awake() override;
    void Start() override;
    void Boot();

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool ScreensAwake() const;

    bool _bootAtStart = false;
    struct LaunchReport {
        std::set<std::string, std::less<>> seen;
        std::string notBuilt;
    };
    void CheckLaunches();
    void CheckLaunch(std::string_view screen, const std::string& caller, LaunchReport& report);
};

} // namespace ScreenManagement

#include "interface/screens/Bootstrap.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/BoundCalls.h"
#include "engine/scene/Scene.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"
#include "interface/screens/ScreensFactory.h"

#include "engine/object/Transform.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace ScreenManagement {

// A scene load wakes this last (its execution order), so its screens are ready and it boots at
// creation. A canvas switched on or made at run time wakes in hierarchy order, this before the
// screens under it: then it boots before the first frame instead, once they have woken.
void Bootstrap::Awake() {
    if (ScreensAwake())
        Boot();
    else
        _bootAtStart = true;
}

void Bootstrap::Start() {
    if (std::exchange(_bootAtStart, false)) Boot();
}

bool Bootstrap::ScreensAwake() const {
    if (!screensFactory || !screensFactory->canvas) return true;
    for (engine::Transform* child : screensFactory->canvas->transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (!object.activeSelf()) continue;
        const ScreenBase* screen = object.GetComponent<ScreenBase>();
        if (screen && !screen->awoken()) return false;
    }
    return true;
}

void Bootstrap::Boot() {
    if (!screensFactory || !screensController) {
        engine::Log::Error("Bootstrap on '" + gameObject().name() +
                           "': screensFactory and screensController are required");
        return;
    }
    screensFactory->Initialize();
    screensController->Initialize(std::make_shared<ScreenStateMachine>(*screensFactory));
    CheckLaunches();
    OnBootEvent.Invoke();
    screensController->Booted();
}

void Bootstrap::CheckLaunch(std::string_view screen, const std::string& caller, LaunchReport& report) {
    if (screen.empty() || screensFactory->Has(screen) || !report.seen.emplace(screen).second) return;
    const engine::TypeInfo* type = runtime().types.Find(screen);
    const engine::TypeInfo* base = runtime().types.Of<ScreenBase>();
    if (type && base && type->IsA(*base)) {
        // A screen the game has, missing from this canvas (or switched off there): a scene fault.
        engine::Log::Error("Bootstrap on '" + gameObject().name() + "': " + caller + " launches " +
                           std::string(screen) + ", which the screens canvas '" + screensFactory->gameObject().name() +
                           "' does not hold (or holds switched off)");
    } else {
        report.notBuilt += (report.notBuilt.empty() ? "" : ", ") + std::string(screen);
    }
}

// Every launch the scene binds to the controller, and the home screen entered at start, must reach
// a screen of this canvas; the ones that cannot are named now rather than at the first press. A
// screen no part of the game builds yet is only noted: its button stays and does nothing.
void Bootstrap::CheckLaunches() {
    LaunchReport report;
    if (screensController->initializeHomeScreen) CheckLaunch("HomeScreen", "initializeHomeScreen", report);
    engine::Scene* scene = gameObject().scene();
    const engine::Object* target = screensController.Get();
    if (scene) {
        engine::ForEachBoundCall(*scene, [&](const engine::BoundCallSite& site) {
            if (site.call.target.Get() != target || !site.call.method) return;
            CheckLaunch(ScreensController::ScreenLaunchedBy(site.call.method->name),
                        "'" + site.object.name() + "' (" + site.type.name + "." + site.field.name + ")", report);
        });
    }
    if (!report.notBuilt.empty()) {
        engine::Log::Info("Bootstrap on '" + gameObject().name() +
                          "': launches of screens not built yet do nothing: " + report.notBuilt);
    }
}

void Bootstrap::Reflect(engine::TypeRegistry& registry) {
    using Self = Bootstrap;
    // After every other component of the scene has woken, so the boot event finds its screens ready.
    registry.Add<Bootstrap, engine::Behaviour>("Bootstrap")
        .Field("screensController", &Self::screensController)
        .Field("screensFactory", &Self::screensFactory)
        .Field("OnBootEvent", &Self::OnBootEvent)
        .Method("Boot", &Self::Boot)
        .ExecutionOrder(kExecutionOrder);
}

} // namespace ScreenManagement

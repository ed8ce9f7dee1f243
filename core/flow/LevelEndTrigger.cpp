#include "core/flow/LevelEndTrigger.h"

#include "engine/reflection/TypeBuilder.h"

void LevelEndTrigger::Start() {
    if (delay > 0.0f) StartRoutine(FireAfterDelay(), "FireAfterDelay");
}

engine::Routine LevelEndTrigger::FireAfterDelay() {
    co_await engine::WaitForSeconds{delay};
    _fired = true;
    OnLevelEnd.Invoke();
}

void LevelEndTrigger::Reflect(engine::TypeRegistry& registry) {
    registry.Add<LevelEndTrigger, engine::Behaviour>("LevelEndTrigger")
        .Field("delay", &LevelEndTrigger::delay)
        .Field("OnLevelEnd", &LevelEndTrigger::OnLevelEnd);
}

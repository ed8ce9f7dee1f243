#include "app/HeroReport.h"

#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "hero/Agent.h"
#include "hero/states/State.h"
#include "hero/states/StateFactory.h"

#include <cstdio>

std::string HeroReport(engine::Runtime& runtime) {
    Agent* agent = runtime.FindObjectOfType<Agent>();
    if (!agent) return {};
    const char* state = "none";
    StateType kind{};
    if (agent->stateFactory && agent->stateFactory->KindOf(agent->currentState.Get(), kind))
        state = StateTypeName(kind);
    const engine::Vector3 at = agent->transform().position();
    char line[128];
    std::snprintf(line, sizeof(line), "hero: x=%.1f y=%.1f state=%s", at.x, at.y, state);
    return line;
}

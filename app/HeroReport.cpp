/*
 * Builds one line of text from the live world: it finds the hero, reads its state, position and
 * health, and loads the two counters as assets. Missing parts fall back to "none" or 0, so a
 * partly set up hero still gives a full line.
 */
#include "app/HeroReport.h"

#include "core/values/IntVariable.h"
#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "hero/states/State.h"
#include "hero/states/StateFactory.h"

#include <cstdio>

std::string HeroReport(engine::Runtime& runtime) {
    Agent* agent = runtime.FindObjectOfType<Agent>();
    if (!agent) return {};
    const char* state = "none";
    StateType kind{};
    // `kind` is named only when KindOf succeeds; otherwise its zero value would pass for a real
    // state.
    if (agent->stateFactory && agent->stateFactory->KindOf(agent->currentState.Get(), kind))
        state = StateTypeName(kind);
    const engine::Vector3 at = agent->transform().position();
    // The run's counters, all gem colours together.
    auto count = [&runtime](const char* path) {
        const auto* value = runtime.assets.Load<IntVariable>(path);
        return value ? value->Value : 0;
    };
    int health = agent->damageable ? agent->damageable->CurrentHealth() : 0;
    char line[192];
    // Positions are rounded to one decimal, and text beyond 191 characters would be cut off, not
    // overrun the buffer.
    std::snprintf(line, sizeof(line), "hero: x=%.1f y=%.1f state=%s health=%d coins=%d gems=%d", at.x, at.y, state,
                  health, count("values/currency/CoinsCollected.json"), count("values/currency/GemsCollected.json"));
    return line;
}

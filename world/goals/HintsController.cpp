/*
 * Picks a random subset of the hint objects once at start and keeps it in activeHints, so that
 * later calls to ShowHints toggle that same subset and leave the rest alone.
 */
#include "world/goals/HintsController.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

void HintsController::Start() {
    if (!hiddenAreaHints.Value()) return;
    for (auto& hint : hints) {
        // The upper bound is excluded, so the draw is 1 or 2 and only a 1 picks the hint. Empty
        // references are dropped here too.
        if (engine::Random::Range(1, 3) != 1 || !hint) continue;
        hint->SetActive(true);
        activeHints.push_back(hint);
    }
}

void HintsController::ShowHints(bool val) {
    for (auto& hint : activeHints)
        if (hint) hint->SetActive(!val);
}

void HintsController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<HintsController, engine::Behaviour>("HintsController")
        .Field("hiddenAreaHints", &HintsController::hiddenAreaHints)
        .Field("hints", &HintsController::hints)
        .Method("ShowHints", &HintsController::ShowHints);
}

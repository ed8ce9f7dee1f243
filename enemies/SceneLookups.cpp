#include "enemies/SceneLookups.h"

#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace {
// The hero found last, kept so that a level's enemies waking one after another search once: it
// stands while it lives, is active and keeps its tag (a runtime of its own searches again).
struct KeptHero {
    const engine::Runtime* runtime = nullptr;
    engine::Ref<engine::GameObject> hero;
};
KeptHero keptHero;
} // namespace

engine::GameObject* FindHeroObject(engine::Runtime& runtime) {
    if (engine::GameObject* kept = keptHero.hero.Get(); kept && keptHero.runtime == &runtime &&
                                                        !kept->destructionRequested() && kept->activeInHierarchy() &&
                                                        kept->CompareTag("Player"))
        return kept;
    engine::GameObject* found = runtime.FindWithTag("Player");
    keptHero = {&runtime, engine::Ref<engine::GameObject>(found)};
    return found;
}

GameLogicSingletonComponent* FindUpdateRegistry(engine::Runtime& runtime) {
    if (auto* registry = GameLogicSingletonComponent::singleton.Get()) return registry;
    // Its own waking has not run yet: the one found stands in for it from now on, so that the
    // objects woken before it do not each search again.
    auto* found = runtime.FindObjectOfType<GameLogicSingletonComponent>();
    if (found) GameLogicSingletonComponent::singleton = found;
    return found;
}

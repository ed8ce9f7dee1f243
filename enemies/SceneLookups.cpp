/*
 * Finds the hero by tag, and the update registry through its singleton link or else by a scene
 * search.
 */
#include "enemies/SceneLookups.h"

#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/Runtime.h"

engine::GameObject* FindHeroObject(engine::Runtime& runtime) { return runtime.FindWithTag("Player"); }

GameLogicSingletonComponent* FindUpdateRegistry(engine::Runtime& runtime) {
    if (auto* registry = GameLogicSingletonComponent::singleton.Get()) return registry;
    return runtime.FindObjectOfType<GameLogicSingletonComponent>();
}

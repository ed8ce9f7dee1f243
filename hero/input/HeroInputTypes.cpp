/*
 * Registers the five input components by handing the same registry to each one's Reflect, so a new
 * component needs its own call here.
 */
#include "hero/input/HeroInputTypes.h"

#include "hero/input/AgentInput.h"
#include "hero/input/InputManager.h"
#include "hero/input/InputState.h"
#include "hero/input/PlayerAgentInput.h"
#include "hero/input/PlayerInputController.h"

void RegisterHeroInputTypes(engine::TypeRegistry& registry) {
    AgentInput::Reflect(registry);
    InputState::Reflect(registry);
    InputManager::Reflect(registry);
    PlayerAgentInput::Reflect(registry);
    PlayerInputController::Reflect(registry);
}

/*
 * Fills the given registry with the eight touch component types by calling each type's own static
 * Reflect once, in a fixed order. A further touch component needs its own line here, or this
 * function leaves it unregistered.
 */
#include "hero/touch/HeroTouchTypes.h"

#include "hero/touch/AgentControlsManager.h"
#include "hero/touch/AgentMobileInput.h"
#include "hero/touch/ControlOptionsManager.h"
#include "hero/touch/DragHandler.h"
#include "hero/touch/MobileControlsProcessor.h"
#include "hero/touch/SwipeDetection.h"
#include "hero/touch/TouchManager.h"
#include "hero/touch/TouchScreenControlsManager.h"

void RegisterHeroTouchTypes(engine::TypeRegistry& registry) {
    AgentMobileInput::Reflect(registry);
    MobileControlsProcessor::Reflect(registry);
    TouchManager::Reflect(registry);
    SwipeDetection::Reflect(registry);
    AgentControlsManager::Reflect(registry);
    ControlOptionsManager::Reflect(registry);
    TouchScreenControlsManager::Reflect(registry);
    DragHandler::Reflect(registry);
}

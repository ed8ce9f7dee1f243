/*
 * Hands one registry to the static Reflect function of each HUD type in turn, so a single call
 * makes them all known to it. It keeps no state of its own, and the types do their own field and
 * method binding.
 */
#include "interface/hud/InterfaceHudTypes.h"

#include "interface/hud/BossUIController.h"
#include "interface/hud/ButtonGameEventClick.h"
#include "interface/hud/ButtonResizer.h"
#include "interface/hud/CircleMaskUI.h"
#include "interface/hud/DialogueManager.h"
#include "interface/hud/HealthBarController.h"
#include "interface/hud/HealthUI.h"
#include "interface/hud/PlayerUIManager.h"
#include "interface/hud/UIController.h"
#include "interface/hud/UIManager.h"
#include "interface/hud/WeaponUI.h"

void RegisterInterfaceHudTypes(engine::TypeRegistry& registry) {
    UIManager::Reflect(registry);
    DialogueManager::Reflect(registry);
    PlayerUIManager::Reflect(registry);
    LifeElementUI::Reflect(registry);
    HealthUI::Reflect(registry);
    PlayerUI::Reflect(registry);
    WeaponUI::Reflect(registry);
    UIController::Reflect(registry);
    ButtonGameEventClick::Reflect(registry);
    // FireGameEventUI, like EnemyCodexDetailsScreen below, comes in through a header named after
    // another type.
    FireGameEventUI::Reflect(registry);
    ButtonResizer::Reflect(registry);
    CircleMaskUI::Reflect(registry);
    EnemyCodexDetailsScreen::Reflect(registry);
    BossUIController::Reflect(registry);
    HealthBarController::Reflect(registry);
}

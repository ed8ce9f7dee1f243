/*
 * Gathers the registration of the goal behaviours in one call.
 */
#include "world/goals/WorldGoalsTypes.h"

#include "world/goals/Chest.h"
#include "world/goals/HintsController.h"
#include "world/goals/NonPlayerCharacter.h"
#include "world/goals/SecretAreaCollider.h"
#include "world/goals/SecretAreaController.h"

// Each class describes its own members in Reflect; a new one needs its line here to be covered.
void RegisterWorldGoalsTypes(engine::TypeRegistry& registry) {
    Chest::Reflect(registry);
    NonPlayerCharacter::Reflect(registry);
    SecretAreaCollider::Reflect(registry);
    SecretAreaController::Reflect(registry);
    HintsController::Reflect(registry);
}

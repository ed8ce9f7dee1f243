/*
 * Registers the challenge mode's behaviours by calling each class's own Reflect; a further
 * behaviour of this group needs its own call here.
 */
#include "interface/challenge/InterfaceChallengeTypes.h"

#include "interface/challenge/ChallengeModeMenuController.h"
#include "interface/challenge/ChallengeModeRewardsProcessor.h"
#include "interface/challenge/ChallengeModeUIController.h"

void RegisterInterfaceChallengeTypes(engine::TypeRegistry& registry) {
    ChallengeModeRewardsProcessor::Reflect(registry);
    ChallengeModeUIController::Reflect(registry);
    ChallengeModeMenuController::Reflect(registry);
}

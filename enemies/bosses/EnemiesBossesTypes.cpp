/*
 * Passes one registry to the static Reflect of each class in this group in turn; a further type of
 * the group needs its own call here.
 */
#include "enemies/bosses/EnemiesBossesTypes.h"

#include "enemies/bosses/Boss1Controller.h"
#include "enemies/bosses/Boss2Controller.h"
#include "enemies/bosses/Boss3Controller.h"
#include "enemies/bosses/DemonBossFireballController.h"
#include "enemies/bosses/FirePoint.h"

void RegisterEnemiesBossesTypes(engine::TypeRegistry& registry) {
    Boss1Controller::Reflect(registry);
    Boss2Controller::Reflect(registry);
    Boss3Controller::Reflect(registry);
    DemonBossFireballController::Reflect(registry);
    FirePoint::Reflect(registry);
}

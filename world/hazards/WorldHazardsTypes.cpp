#include "world/hazards/WorldHazardsTypes.h"

#include "world/hazards/ChainedFallingObject.h"
#include "world/hazards/Explosion.h"
#include "world/hazards/GroundFireController.h"
#include "world/hazards/LazerController.h"
#include "world/hazards/LazerZap.h"
#include "world/hazards/StompController.h"

void RegisterWorldHazardsTypes(engine::TypeRegistry& registry) {
    ChainedFallingObject::Reflect(registry);
    Explosion::Reflect(registry);
    GroundFireController::Reflect(registry);
    LazerController::Reflect(registry);
    LazerZap::Reflect(registry);
    StompController::Reflect(registry);
}

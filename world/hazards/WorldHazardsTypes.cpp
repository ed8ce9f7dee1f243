/*
 * Gathers the Reflect calls of the hazard types into one function, so that a single call adds them
 * to the registry it is given. The order of the calls matters, because a derived type relies on
 * its base being there first.
 */
#include "world/hazards/WorldHazardsTypes.h"

#include "world/hazards/ChainedFallingObject.h"
#include "world/hazards/DeadlyBoulder.h"
#include "world/hazards/Explosion.h"
#include "world/hazards/FireDragonStatue.h"
#include "world/hazards/Fireball.h"
#include "world/hazards/GroundFireController.h"
#include "world/hazards/LazerController.h"
#include "world/hazards/LazerZap.h"
#include "world/hazards/ObjectSpawnController.h"
#include "world/hazards/ShootingObject.h"
#include "world/hazards/Statue.h"
#include "world/hazards/StatueController.h"
#include "world/hazards/StompController.h"

// A base registers before the types derived from it.
void RegisterWorldHazardsTypes(engine::TypeRegistry& registry) {
    ChainedFallingObject::Reflect(registry);
    DeadlyBoulder::Reflect(registry);
    Explosion::Reflect(registry);
    Fireball::Reflect(registry);
    GroundFireController::Reflect(registry);
    LazerController::Reflect(registry);
    LazerZap::Reflect(registry);
    ObjectSpawnController::Reflect(registry);
    ShootingObject::Reflect(registry);
    Statue::Reflect(registry);
    // Breaks the alphabetical order of the list to keep the base-first rule; sorting it would move
    // this call ahead of Statue.
    FireDragonStatue::Reflect(registry);
    StatueController::Reflect(registry);
    StompController::Reflect(registry);
}

/*
 * Registers ten world prop types by passing one registry to the Reflect function of each.
 */
#include "world/props/WorldPropsTypes.h"

#include "world/props/AnimationRelays.h"
#include "world/props/AnimationShoot.h"
#include "world/props/NPCIntro.h"
#include "world/props/PushableObject.h"
#include "world/props/SpriteAnimatorController.h"
#include "world/props/TreeObject.h"

// A new prop type joins with its include and its own call here; its Reflect supplies the names and
// members.
void RegisterWorldPropsTypes(engine::TypeRegistry& registry) {
    SpriteAnimatorController::Reflect(registry);
    PushableObject::Reflect(registry);
    TreeObject::Reflect(registry);
    NPCIntro::Reflect(registry);
    VanishExplosion::Reflect(registry);
    AnimationEvents::Reflect(registry);
    DestroyObject::Reflect(registry);
    DisableObject::Reflect(registry);
    Demo::Reflect(registry);
    AnimationShoot::Reflect(registry);
}

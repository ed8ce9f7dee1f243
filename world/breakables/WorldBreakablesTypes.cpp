/*
 * Gathers the registration of the breakable types behind one call, so that the caller needs no
 * knowledge of the single classes. Each type describes its own fields and methods in its Reflect.
 * A new breakable needs its include and its line here to be registered with the others.
 */
#include "world/breakables/WorldBreakablesTypes.h"

#include "world/breakables/Breakable.h"
#include "world/breakables/BreakablePlatform.h"
#include "world/breakables/BreakableTile.h"
#include "world/breakables/BreakableTiles.h"
#include "world/breakables/GuardBehavior.h"
#include "world/breakables/HitBehavior.h"
#include "world/breakables/PlatformStateBehaviours.h"

void RegisterWorldBreakablesTypes(engine::TypeRegistry& registry) {
    HitBehavior::Reflect(registry);
    GuardBehavior::Reflect(registry);
    Breakable::Reflect(registry);
    BreakableTile::Reflect(registry);
    BreakableTiles::Reflect(registry);
    BreakablePlatform::Reflect(registry);
    AnimationPlatformDebris::Reflect(registry);
    AnimationPlatformCollapse::Reflect(registry);
    AnimationPlatformReactivate::Reflect(registry);
}

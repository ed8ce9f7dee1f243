/*
 * Registers the guard flag with the reflection system under the name "GuardActive".
 */
#include "world/breakables/GuardBehavior.h"

#include "engine/reflection/TypeBuilder.h"

void GuardBehavior::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GuardBehavior, engine::Behaviour>("GuardBehavior").Field("GuardActive", &GuardBehavior::guardActive);
}

/*
 * Registers Prefab under the name "Prefab", with Asset as its base.
 */
#include "engine/asset/Prefab.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Prefab::Reflect(TypeRegistry& registry) { registry.Add<Prefab, Asset>("Prefab"); }

} // namespace engine

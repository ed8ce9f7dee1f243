/*
 * Runs the Reflect function of each value asset and list reference against one registry, so a
 * single call makes them all known to it. A new value type needs its own line here to be
 * registered with the rest.
 */
#include "core/values/CoreValuesTypes.h"

#include "core/values/BoolVariable.h"
#include "core/values/CollectiblesListVariable.h"
#include "core/values/FloatVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListComponentReferences.h"
#include "core/values/ListVariable.h"
#include "core/values/ObjectListVariable.h"
#include "core/values/ShopItemVariable.h"
#include "core/values/StringVariable.h"
#include "core/values/TransformVariable.h"
#include "core/values/VectorVariable.h"

void RegisterCoreValuesTypes(engine::TypeRegistry& registry) {
    IntVariable::Reflect(registry);
    BoolVariable::Reflect(registry);
    StringVariable::Reflect(registry);
    FloatVariable::Reflect(registry);
    ListVariable::Reflect(registry);
    ObjectListVariable::Reflect(registry);
    CollectiblesListVariable::Reflect(registry);
    ShopItemVariable::Reflect(registry);
    TransformVariable::Reflect(registry);
    VectorVariable::Reflect(registry);
    // These two register as behaviours, and each points to a list asset registered above.
    ObjectListReference::Reflect(registry);
    CollectiblesListReference::Reflect(registry);
}

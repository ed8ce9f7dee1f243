/*
 * Registers the float asset's fields and methods; the casts choose between overloads that share a
 * name.
 */
#include "core/values/FloatVariable.h"

#include "engine/reflection/TypeBuilder.h"

void FloatVariable::Reflect(engine::TypeRegistry& registry) {
    // The description's name starts with a small letter here, unlike in BoolVariable and
    // IntVariable, so data keyed by field name must match that spelling.
    registry.Add<FloatVariable, engine::DataAsset>("FloatVariable")
        .Field("developerDescription", &FloatVariable::developerDescription)
        .Field("Value", &FloatVariable::Value)
        .Method("SetValue", static_cast<void (FloatVariable::*)(float)>(&FloatVariable::SetValue))
        .Method("SetValue", static_cast<void (FloatVariable::*)(FloatVariable*)>(&FloatVariable::SetValue))
        .Method("ApplyChange", static_cast<void (FloatVariable::*)(float)>(&FloatVariable::ApplyChange))
        .Method("ApplyChange", static_cast<void (FloatVariable::*)(FloatVariable*)>(&FloatVariable::ApplyChange));
}

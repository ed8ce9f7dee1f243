/*
 * Stores a flag and then notifies, so listeners that read Value already see the new state. Setting
 * the same value again notifies too.
 */
#include "core/values/BoolVariable.h"

#include "engine/reflection/TypeBuilder.h"

void BoolVariable::SetValue(bool value) {
    Value = value;
    ValueSetEvent.Invoke(Value);
}

// Null leaves Value alone but still notifies, with the current value.
void BoolVariable::SetValue(BoolVariable* value) {
    if (value) Value = value->Value;
    ValueSetEvent.Invoke(Value);
}

void BoolVariable::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BoolVariable, engine::DataAsset>("BoolVariable")
        .Field("DeveloperDescription", &BoolVariable::DeveloperDescription)
        .Field("Value", &BoolVariable::Value)
        .Method("SetValue", static_cast<void (BoolVariable::*)(bool)>(&BoolVariable::SetValue))
        .Method("SetValue", static_cast<void (BoolVariable::*)(BoolVariable*)>(&BoolVariable::SetValue));
}

/*
 * Sets or adjusts a shared integer and then fires the event for that kind of change. Value is
 * written before the event, so listeners read the new number.
 */
#include "core/values/IntVariable.h"

#include "engine/reflection/TypeBuilder.h"

void IntVariable::SetValue(int value) {
    Value = value;
    ValueSetEvent.Invoke();
}

// Null keeps the old Value, yet the event still fires.
void IntVariable::SetValue(IntVariable* value) {
    if (value) Value = value->Value;
    ValueSetEvent.Invoke();
}

// Adds without limits, and a negative amount subtracts: 5 with -2 gives 3.
void IntVariable::ApplyChange(int amount) {
    Value += amount;
    ValueChangedEvent.Invoke();
}

// As in SetValue, null still notifies.
void IntVariable::ApplyChange(IntVariable* amount) {
    if (amount) Value += amount->Value;
    ValueChangedEvent.Invoke();
}

void IntVariable::Reflect(engine::TypeRegistry& registry) {
    registry.Add<IntVariable, engine::DataAsset>("IntVariable")
        .Field("DeveloperDescription", &IntVariable::DeveloperDescription)
        .Field("Value", &IntVariable::Value)
        .Method("SetValue", static_cast<void (IntVariable::*)(int)>(&IntVariable::SetValue))
        .Method("SetValue", static_cast<void (IntVariable::*)(IntVariable*)>(&IntVariable::SetValue))
        .Method("ApplyChange", static_cast<void (IntVariable::*)(int)>(&IntVariable::ApplyChange))
        .Method("ApplyChange", static_cast<void (IntVariable::*)(IntVariable*)>(&IntVariable::ApplyChange));
}

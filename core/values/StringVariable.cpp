/*
 * Writes the shared text and then fires ValueSetEvent, so listeners already read the new text.
 */
#include "core/values/StringVariable.h"

#include "engine/reflection/TypeBuilder.h"

void StringVariable::SetValue(const std::string& value) {
    Value = value;
    ValueSetEvent.Invoke();
}

// A null source leaves the text as it was, yet the event still fires, so the event does not prove
// a change.
void StringVariable::SetValue(StringVariable* value) {
    if (value) Value = value->Value;
    ValueSetEvent.Invoke();
}

void StringVariable::Reflect(engine::TypeRegistry& registry) {
    registry.Add<StringVariable, engine::DataAsset>("StringVariable")
        .Field("DeveloperDescription", &StringVariable::DeveloperDescription)
        .Field("Value", &StringVariable::Value)
        .Method("SetValue", static_cast<void (StringVariable::*)(const std::string&)>(&StringVariable::SetValue))
        .Method("SetValue", static_cast<void (StringVariable::*)(StringVariable*)>(&StringVariable::SetValue));
}

/*
 * Edits and searches a list of strings that several assets may share. Once shared, a change made
 * through one asset shows in the others, but only the asset that was called fires its event. Both
 * SetValue forms notify; removing, clearing and adding several values do not.
 */
#include "core/values/ListVariable.h"

#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

void ListVariable::SetValue(const std::string& value) {
    Value->push_back(value);
    OnChangedEvent.Invoke();
}

void ListVariable::SetValue(ListVariable* value) {
    // Copies the pointer, not the strings; this asset's former list is let go.
    if (value) Value = value->Value;
    OnChangedEvent.Invoke();
}

// Removes the first match only, so a duplicate id remains.
void ListVariable::RemoveValue(const std::string& value) {
    auto it = std::find(Value->begin(), Value->end(), value);
    if (it != Value->end()) Value->erase(it);
}

void ListVariable::RemoveValue(ListVariable* value) {
    if (value) Value = value->Value;
}

// Empties the list in place, so assets sharing it become empty too.
void ListVariable::ClearValues() { Value->clear(); }

// Duplicates are kept. The argument must not be this asset's own list, as insert may not read from
// the vector it grows.
void ListVariable::SetMultipleValues(const std::vector<std::string>& values) {
    Value->insert(Value->end(), values.begin(), values.end());
}

bool ListVariable::GetValue(const std::string& value) const {
    return std::find(Value->begin(), Value->end(), value) != Value->end();
}

int ListVariable::GetTotalCount() const { return static_cast<int>(Value->size()); }

void ListVariable::Reflect(engine::TypeRegistry& registry) {
    using Self = ListVariable;
    registry.Add<ListVariable, engine::DataAsset>("ListVariable")
        .Field("DeveloperDescription", &Self::DeveloperDescription)
        .Field("comparisonValue", &Self::comparisonValue)
        .CustomField("Value",
                     [](Self& self, const nlohmann::json& value, engine::LoadContext& context) {
                         // Loads into the existing list object instead of replacing the pointer.
                         engine::FieldCodec<std::vector<std::string>>::Load(*self.Value, value, context);
                     })
        .Method("SetValue", static_cast<void (Self::*)(const std::string&)>(&Self::SetValue))
        .Method("SetValue", static_cast<void (Self::*)(Self*)>(&Self::SetValue))
        .Method("RemoveValue", static_cast<void (Self::*)(const std::string&)>(&Self::RemoveValue))
        .Method("RemoveValue", static_cast<void (Self::*)(Self*)>(&Self::RemoveValue))
        .Method("ClearValues", &Self::ClearValues);
}

/*
 * Removes objects from a shared list and registers the asset's description and its overloaded
 * methods. The list is not registered as a field.
 */
#include "core/values/ObjectListVariable.h"

#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

void ObjectListVariable::RemoveValue(engine::GameObject* value) {
    // Matches by object identity and erases only the first hit, so an object listed twice stays in
    // once; one that is not listed changes nothing.
    auto it = std::find_if(Value->begin(), Value->end(), [&](const auto& ref) { return ref.Get() == value; });
    if (it != Value->end()) Value->erase(it);
}

void ObjectListVariable::Reflect(engine::TypeRegistry& registry) {
    using Self = ObjectListVariable;
    registry.Add<ObjectListVariable, engine::DataAsset>("ObjectListVariable")
        .Field("DeveloperDescription", &Self::DeveloperDescription)
        .Method("SetValue", static_cast<void (Self::*)(engine::GameObject*)>(&Self::SetValue))
        .Method("SetValue", static_cast<void (Self::*)(Self*)>(&Self::SetValue))
        .Method("RemoveValue", static_cast<void (Self::*)(engine::GameObject*)>(&Self::RemoveValue))
        .Method("RemoveValue", static_cast<void (Self::*)(Self*)>(&Self::RemoveValue));
}

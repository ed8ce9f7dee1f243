/*
 * Registers the vector asset with its Value as a field, so data can supply it without calling
 * SetValue.
 */
#include "core/values/VectorVariable.h"

#include "engine/reflection/TypeBuilder.h"

void VectorVariable::Reflect(engine::TypeRegistry& registry) {
    registry.Add<VectorVariable, engine::DataAsset>("VectorVariable")
        .Field("DeveloperDescription", &VectorVariable::DeveloperDescription)
        .Field("Value", &VectorVariable::Value)
        .Method("SetValue", &VectorVariable::SetValue);
}

/*
 * Registers the transform asset; Value is not a reflected field, so reflected callers set it
 * through SetValue.
 */
#include "core/values/TransformVariable.h"

#include "engine/reflection/TypeBuilder.h"

void TransformVariable::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TransformVariable, engine::DataAsset>("TransformVariable")
        .Field("DeveloperDescription", &TransformVariable::DeveloperDescription)
        .Method("SetValue", &TransformVariable::SetValue);
}

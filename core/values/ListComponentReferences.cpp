/*
 * Registers both list components as behaviours, each with its Variable field, through which loaded
 * data can name the list asset to hand out.
 */
#include "core/values/ListComponentReferences.h"

#include "engine/reflection/TypeBuilder.h"

void ObjectListReference::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ObjectListReference, engine::Behaviour>("ObjectListReference")
        .Field("Variable", &ObjectListReference::Variable);
}

void CollectiblesListReference::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CollectiblesListReference, engine::Behaviour>("CollectiblesListReference")
        .Field("Variable", &CollectiblesListReference::Variable);
}

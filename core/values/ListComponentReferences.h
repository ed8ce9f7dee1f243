/*
 * Gives components access to shared lists without copying, so edits through the returned pointer
 * reach every user of the asset. Without an asset the pointer is null.
 */
#pragma once

#include "core/values/CollectiblesListVariable.h"
#include "core/values/ObjectListVariable.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Scene components that hand out a shared list asset's list itself.
class ObjectListReference : public engine::Behaviour {
public:
    ObjectListVariable* Variable = nullptr;
    // The raw pointer does not keep the list alive; fetch it again if the asset takes another
    // list.
    ObjectListVariable::List* Value() const { return Variable ? Variable->Value.get() : nullptr; }
    static void Reflect(engine::TypeRegistry& registry);
};

class CollectiblesListReference : public engine::Behaviour {
public:
    CollectiblesListVariable* Variable = nullptr;
    std::vector<engine::Ref<engine::Behaviour>>* Value() const { return Variable ? &Variable->Value : nullptr; }
    static void Reflect(engine::TypeRegistry& registry);
};

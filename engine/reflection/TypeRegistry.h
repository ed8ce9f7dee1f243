#pragma once

#include "engine/reflection/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T> class TypeBuilder;
class LoadContext;
struct ObjectExpansion; // engine/reflection/ObjectExpansion.h

// Turns the value of an extra object key into the literal subtree. `ownerId` is the owner's id in
// the file (one is made up when the entry has none). Bad input fails through `context`, whose
// path points at the key's value.
using ObjectExpander =
    std::function<ObjectExpansion(const nlohmann::json& value, const std::string& ownerId, LoadContext& context)>;

// Every reflected type of one runtime, by name and by C++ type.
class TypeRegistry {
public:
    template <class T, class Base = void> TypeBuilder<T> Add(std::string name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Of() const { return Find(std::type_index(typeid(T))); }

    const std::vector<std::unique_ptr<TypeInfo>>& all() const { return _types; }

    // An extra key that scene and prefab object entries may carry, expanded into objects and
    // component overrides at load (for subtrees that are long to write literally).
    void AddObjectExpander(std::string key, ObjectExpander expander);
    const ObjectExpander* FindObjectExpander(std::string_view key) const;

private:
    TypeInfo& Insert(std::string name, std::type_index type, const TypeInfo* base);

    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unordered_map<std::string, ObjectExpander> _expanders;
};

} // namespace engine

/*
 * Keeps the type entries and the object expanders of a registry. Entries are owned by one list and
 * indexed by name and by C++ type, and Insert updates all three together. A duplicate stops the
 * program, while a lookup that finds nothing returns null.
 */
#include "engine/reflection/TypeRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

TypeInfo& TypeRegistry::Insert(std::string name, std::type_index type, const TypeInfo* base) {
    if (_byName.count(name) || _byType.count(type)) {
        // Registering a type twice is a programming error in the registration lists.
        std::fprintf(stderr, "type '%s' registered twice\n", name.c_str());
        std::abort();
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->base = base;
    // Copied once, so changing the base's order after this does not reach the derived type.
    if (base) info->executionOrder = base->executionOrder;
    // The entry sits on the heap, so its address holds while _types grows; both maps and the
    // `base` pointers of derived types rely on that.
    TypeInfo& ref = *info;
    _byName[ref.name] = &ref;
    _byType.emplace(type, &ref);
    _types.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

void TypeRegistry::AddObjectExpander(std::string key, ObjectExpander expander) {
    if (_expanders.count(key)) {
        std::fprintf(stderr, "object key '%s' registered twice\n", key.c_str());
        std::abort();
    }
    _expanders.emplace(std::move(key), std::move(expander));
}

const ObjectExpander* TypeRegistry::FindObjectExpander(std::string_view key) const {
    auto it = _expanders.find(std::string(key));
    return it == _expanders.end() ? nullptr : &it->second;
}

} // namespace engine

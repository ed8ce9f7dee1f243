/*
 * Answers questions about a type by walking from its own entry up the chain of bases. A member of
 * a derived type therefore hides one of the same name in a base. The pointers returned lead into
 * the entries' vectors, so adding fields or methods later can invalidate them.
 */
#include "engine/reflection/TypeInfo.h"

#include <algorithm>

namespace engine {

// Compares addresses rather than names; a type counts as its own kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& field : t->fields) {
            if (field.name == fieldName) return &field;
        }
    }
    return nullptr;
}

// Kinds must agree in number and order without conversion: {Int} does not find a method listed as
// {Float}.
const MethodInfo* TypeInfo::FindMethod(const std::string& methodName, std::span<const ValueKind> parameters) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& method : t->methods) {
            if (method.name == methodName &&
                std::equal(method.parameters.begin(), method.parameters.end(), parameters.begin(), parameters.end())) {
                return &method;
            }
        }
    }
    return nullptr;
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(const std::string& methodName) const {
    std::vector<const MethodInfo*> found;
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& method : t->methods) {
            if (method.name == methodName) found.push_back(&method);
        }
    }
    return found;
}

} // namespace engine

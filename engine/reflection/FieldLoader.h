#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LoadContext;
class Object;
class TypeInfo;

// Loads the "fields" object of a component or asset; an unknown field name is a load error.
void LoadFields(const TypeInfo& type, Object* self, const nlohmann::json& fields, LoadContext& context);
// The same for a reflected plain struct embedded in a field.
void LoadStructFields(const TypeInfo& type, void* self, const nlohmann::json& fields, LoadContext& context);

} // namespace engine

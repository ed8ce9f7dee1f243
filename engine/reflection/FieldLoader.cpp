/*
 * Loads a JSON object into a reflected type by looking each key up in its TypeInfo and calling
 * that field's load function; fields without a key are left untouched.
 */
#include "engine/reflection/FieldLoader.h"

#include "engine/reflection/LoadContext.h"
#include "engine/reflection/TypeInfo.h"

#include <nlohmann/json.hpp>

namespace engine {

void LoadStructFields(const TypeInfo& type, void* self, const nlohmann::json& fields, LoadContext& context) {
    if (!fields.is_object()) context.Fail("expected an object of fields for " + type.name);
    for (const auto& [key, value] : fields.items()) {
        // Pushed before the lookup so that the error for an unknown field has its key in the path.
        PathScope scope(context, key);
        const FieldInfo* field = type.FindField(key);
        if (!field) context.Fail("unknown field '" + key + "' of " + type.name);
        field->load(self, value, context);
    }
}

void LoadFields(const TypeInfo& type, Object* self, const nlohmann::json& fields, LoadContext& context) {
    LoadStructFields(type, static_cast<void*>(self), fields, context);
}

} // namespace engine

/*
 * Checks keys and value kinds for loaders, with failures thrown through LoadContext::Fail at the
 * current path. The initializer_list overloads wrap their list in a span and forward to the span
 * versions, so the matching is done in one loop.
 */
#include "engine/reflection/JsonCheck.h"

#include "engine/reflection/JsonParse.h"
#include "engine/reflection/LoadContext.h"

namespace engine {

const std::string* FirstUnknownKey(const nlohmann::json& object, std::span<const char* const> known) {
    // A value that is no object therefore passes CheckKeys as well, and its kind has to be checked
    // separately.
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        bool found = false;
        for (const char* name : known) found = found || key == name;
        // Points into the object itself, so it is valid only while that key stays there.
        if (!found) return &key;
    }
    return nullptr;
}

const std::string* FirstUnknownKey(const nlohmann::json& object, std::initializer_list<const char*> known) {
    return FirstUnknownKey(object, std::span<const char* const>(known.begin(), known.size()));
}

void CheckKeys(const nlohmann::json& object, std::span<const char* const> known, LoadContext& context) {
    if (const std::string* key = FirstUnknownKey(object, known)) {
        // Adds the offending key to the path, as the message itself does not name it.
        PathScope scope(context, *key);
        context.Fail("unknown key");
    }
}

void CheckKeys(const nlohmann::json& object, std::initializer_list<const char*> known, LoadContext& context) {
    CheckKeys(object, std::span<const char* const>(known.begin(), known.size()), context);
}

float ExpectFloat(const nlohmann::json& value, LoadContext& context) {
    if (!IsFloat(value)) context.Fail("expected a number");
    return value.get<float>();
}

std::string ExpectString(const nlohmann::json& value, LoadContext& context) {
    if (!value.is_string()) context.Fail("expected a string");
    return value.get<std::string>();
}

bool ExpectBool(const nlohmann::json& value, LoadContext& context) {
    if (!value.is_boolean()) context.Fail("expected true or false");
    return value.get<bool>();
}

} // namespace engine

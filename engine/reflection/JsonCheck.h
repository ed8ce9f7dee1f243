#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <span>
#include <string>

namespace engine {

class LoadContext;

// The key and kind checks every content loader makes, in one place so that every content error
// reads the same way: "<file>: <JSON path>: unknown key" with the path naming the key, and
// "<file>: <JSON path>: expected a number" (or a string, or true or false).

// The first key of `object` that is not in `known`; null when all are known (or it is no object).
const std::string* FirstUnknownKey(const nlohmann::json& object, std::span<const char* const> known);
const std::string* FirstUnknownKey(const nlohmann::json& object, std::initializer_list<const char*> known);
// Fails the load at the first unknown key.
void CheckKeys(const nlohmann::json& object, std::span<const char* const> known, LoadContext& context);
void CheckKeys(const nlohmann::json& object, std::initializer_list<const char*> known, LoadContext& context);

// The value, or the load fails at the context's path. A float must also lie within float range.
float ExpectFloat(const nlohmann::json& value, LoadContext& context);
std::string ExpectString(const nlohmann::json& value, LoadContext& context);
bool ExpectBool(const nlohmann::json& value, LoadContext& context);

} // namespace engine

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

class LoadContext;

// Small readers shared by the map and tileset loaders; each fails the load at the key's path.
namespace tiled {

// An integer field within [min, max]; `fallback` when the key is missing.
int Int(const nlohmann::json& object, const char* key, int fallback, int min, int max, LoadContext& context);
// A number field (finite); `fallback` when missing.
double Number(const nlohmann::json& object, const char* key, double fallback, LoadContext& context);
bool Bool(const nlohmann::json& object, const char* key, bool fallback, LoadContext& context);
std::string String(const nlohmann::json& object, const char* key, const std::string& fallback, LoadContext& context);
// A path written relative to the content file `from`, as a path under the content folder; one that
// climbs out of it fails.
std::string ContentPath(const std::string& from, const std::string& relative, LoadContext& context);
// "#RRGGBB" or "#AARRGGBB" as the editor writes colours, into 0..1 parts; false when malformed.
bool ParseColor(const std::string& text, float rgba[4]);

} // namespace tiled
} // namespace engine

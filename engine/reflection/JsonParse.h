#pragma once

#include <nlohmann/json.hpp>

#include <istream>
#include <string>
#include <string_view>

namespace engine {

class LoadContext;

// Parses a whole JSON document. On a syntax error: false, with "<file>: /: malformed JSON: ..."
// in `error`.
bool ParseJson(std::istream& in, const std::string& file, nlohmann::json& out, std::string& error);
bool ParseJson(std::string_view text, const std::string& file, nlohmann::json& out, std::string& error);
// The same inside a load: a syntax error fails the load.
nlohmann::json ParseJson(std::istream& in, LoadContext& context);

} // namespace engine

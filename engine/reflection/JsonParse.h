#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

namespace engine {

class LoadContext;

// No content file comes near this; a bigger one is refused rather than read in.
constexpr std::size_t kMaxContentFileBytes = std::size_t{64} << 20;
// Arrays and objects inside each other at most this deep in any content file.
constexpr int kMaxJsonDepth = 128;

// Parses a whole JSON document. On a syntax error or a number beyond the range of a double: false,
// with "<file>: /: malformed JSON: ..." in `error`.
bool ParseJson(std::istream& in, const std::string& file, nlohmann::json& out, std::string& error);
bool ParseJson(std::string_view text, const std::string& file, nlohmann::json& out, std::string& error);
// The same inside a load: a syntax error fails the load.
nlohmann::json ParseJson(std::istream& in, LoadContext& context);

// A number that fits a float (a double beyond it would turn into infinity, or worse).
bool IsFloat(const nlohmann::json& value);

// Reads and parses a content file, shown in messages as `shown`. A missing file gives false with
// `missing` set (the caller words that); anything else that is not a readable regular file of a sane
// size (a folder, a FIFO, which is never waited on) gives "<shown>: /: cannot read: ...".
bool ParseJsonFile(const std::filesystem::path& file, const std::string& shown, nlohmann::json& out, std::string& error,
                   bool& missing);
// The same inside a load, failing it with `notFound` when there is no file.
nlohmann::json ParseJsonFile(const std::filesystem::path& file, LoadContext& context, const std::string& notFound);
// The whole text of a content file, with the same checks.
bool ReadContentFile(const std::filesystem::path& file, const std::string& shown, std::string& text, std::string& error,
                     bool& missing);

} // namespace engine

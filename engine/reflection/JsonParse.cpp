#include "engine/reflection/JsonParse.h"

#include "engine/reflection/LoadContext.h"

namespace engine {

namespace {
template <class Source> bool Parse(Source&& source, const std::string& file, nlohmann::json& out, std::string& error) {
    try {
        out = nlohmann::json::parse(source);
    } catch (const nlohmann::json::parse_error& e) {
        error = file + ": /: malformed JSON: " + e.what();
        return false;
    }
    return true;
}
} // namespace

bool ParseJson(std::istream& in, const std::string& file, nlohmann::json& out, std::string& error) {
    return Parse(in, file, out, error);
}

bool ParseJson(std::string_view text, const std::string& file, nlohmann::json& out, std::string& error) {
    return Parse(text, file, out, error);
}

nlohmann::json ParseJson(std::istream& in, LoadContext& context) {
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        context.Fail(std::string("malformed JSON: ") + e.what());
    }
}

} // namespace engine

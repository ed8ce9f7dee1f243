/*
 * Reads single fields out of parsed map and tileset JSON, and turns paths and colours into the
 * engine's form. The field readers share one pattern: a missing key gives the fallback unchecked,
 * while a key that is present must have the right type or the load fails at that key's path.
 * Failing leaves by an exception, so the code after a check may rely on it.
 */
#include "engine/maps/TiledJson.h"

#include "engine/reflection/LoadContext.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

namespace engine::tiled {

int Int(const nlohmann::json& object, const char* key, int fallback, int min, int max, LoadContext& context) {
    if (!object.contains(key)) return fallback;
    PathScope scope(context, key);
    const nlohmann::json& value = object[key];
    if (!value.is_number_integer()) context.Fail("expected a whole number");
    // Read wide so that the range is tested before narrowing: 4294967297 cast straight to int
    // would come out as 1 and pass.
    auto number = value.get<long long>();
    if (number < min || number > max) {
        context.Fail(std::to_string(number) + " is not within " + std::to_string(min) + ".." + std::to_string(max));
    }
    return static_cast<int>(number);
}

double Number(const nlohmann::json& object, const char* key, double fallback, LoadContext& context) {
    if (!object.contains(key)) return fallback;
    PathScope scope(context, key);
    const nlohmann::json& value = object[key];
    // Besides the type, the size is bounded: anything beyond a billion either way is refused with
    // the same message.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || std::abs(value.get<double>()) > 1.0e9)
        context.Fail("expected a number");
    return value.get<double>();
}

bool Bool(const nlohmann::json& object, const char* key, bool fallback, LoadContext& context) {
    if (!object.contains(key)) return fallback;
    PathScope scope(context, key);
    if (!object[key].is_boolean()) context.Fail("expected true or false");
    return object[key].get<bool>();
}

std::string String(const nlohmann::json& object, const char* key, const std::string& fallback, LoadContext& context) {
    if (!object.contains(key)) return fallback;
    PathScope scope(context, key);
    if (!object[key].is_string()) context.Fail("expected a string");
    return object[key].get<std::string>();
}

std::string ContentPath(const std::string& from, const std::string& relative, LoadContext& context) {
    std::filesystem::path path = std::filesystem::path(relative);
    if (path.is_absolute()) context.Fail("'" + relative + "' must be relative to " + from);
    // Normalising comes before the test below, because only then do leftover climbs stand at the
    // front. From "maps/town.tmj", "../tiles/a.tsj" gives "tiles/a.tsj", while "../../a.tsj" gives
    // "../a.tsj" and fails.
    path = (std::filesystem::path(from).parent_path() / path).lexically_normal();
    std::string text = path.generic_string();
    if (text.empty() || text == "." || text.rfind("..", 0) == 0)
        context.Fail("'" + relative + "' lies outside the content folder");
    return text;
}

bool ParseColor(const std::string& text, float rgba[4]) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255 for the short form, which has no alpha digits.
    unsigned parts[4] = {255, 0, 0, 0};
    std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned value = 0;
        for (std::size_t d = 0; d < 2; ++d) {
            char c = text[1 + i * 2 + d];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        // Three pairs shift by one place to leave alpha alone; four fill every place. "#80FF0000"
        // gives alpha 128 / 255, about 0.5, and red 1. `rgba` is written only once all digits are
        // good.
        parts[count == 4 ? i : i + 1] = value;
    }
    // parts: alpha, red, green, blue
    rgba[0] = static_cast<float>(parts[1]) / 255.0f;
    rgba[1] = static_cast<float>(parts[2]) / 255.0f;
    rgba[2] = static_cast<float>(parts[3]) / 255.0f;
    rgba[3] = static_cast<float>(parts[0]) / 255.0f;
    return true;
}

} // namespace engine::tiled

/*
 * Converts JSON values into field values, checking kind and range before storing anything.
 * Failures go through LoadContext::Fail, which throws, so code after a failed check does not run
 * and no status is returned. The detail functions do the work for the header's templates, and
 * PathScope adds the element index so that an error names the exact entry. Asset paths go to the
 * context's asset source, object references to its resolveLocal.
 */
#include "engine/reflection/FieldCodec.h"

#include "engine/reflection/JsonCheck.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

void FieldCodec<bool>::Load(bool& out, const nlohmann::json& value, LoadContext& context) {
    if (!value.is_boolean()) context.Fail("expected true or false");
    out = value.get<bool>();
}

void FieldCodec<int>::Load(int& out, const nlohmann::json& value, LoadContext& context) {
    // A number written as 1.0 is a float to the JSON library and is refused here.
    if (!value.is_number_integer()) context.Fail("expected an integer");
    // A number past the signed 64-bit range (18446744073709551615) would read back as -1.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<int>::max()})
        context.Fail("integer out of range");
    auto wide = value.get<std::int64_t>();
    // Negative numbers skip the unsigned check above: -3000000000 fits 64 bits and is caught here,
    // before the cast could change it.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        context.Fail("integer out of range");
    }
    out = static_cast<int>(wide);
}

void FieldCodec<std::string>::Load(std::string& out, const nlohmann::json& value, LoadContext& context) {
    if (value.is_null()) {
        out.clear();
        return;
    }
    if (!value.is_string()) context.Fail("expected a string");
    out = value.get<std::string>();
}

} // namespace engine

namespace engine::detail {

float ReadFloat(const nlohmann::json& value, LoadContext& context) { return ExpectFloat(value, context); }

// The maximum must not exceed 3, the size of the local array. Components left out stay 0, so [3,
// 4] with a minimum of 2 reads as (3, 4, 0).
Vector3 ReadVector(const nlohmann::json& value, LoadContext& context, int minimum, int maximum) {
    auto count = static_cast<int>(value.is_array() ? value.size() : 0);
    if (!value.is_array() || count < minimum || count > maximum) {
        context.Fail(minimum == maximum ? "expected an array of " + std::to_string(minimum) + " numbers"
                                        : "expected an array of " + std::to_string(minimum) + " to " +
                                              std::to_string(maximum) + " numbers");
    }
    float parts[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < count; ++i) {
        PathScope scope(context, static_cast<std::size_t>(i));
        parts[i] = ReadFloat(value[static_cast<std::size_t>(i)], context);
    }
    return {parts[0], parts[1], parts[2]};
}

Color ReadColor(const nlohmann::json& value, LoadContext& context) {
    if (value.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string text = value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            context.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
        // Reads two hex digits at the given position: "#ff8000" gives 255, 128 and 0, or 1.0,
        // about 0.502 and 0.0.
        auto channel = [&](std::size_t at) {
            std::size_t used = 0;
            int v = 0;
            try {
                v = std::stoi(text.substr(at, 2), &used, 16);
            } catch (const std::exception&) {
                // The conversion throws on a pair like "g1" and stops after one character on "1g";
                // both end in the same load error below.
                used = 0;
            }
            if (used != 2) context.Fail("bad hex colour '" + text + "'");
            return static_cast<float>(v) / 255.0f;
        };
        return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4) context.Fail("expected [r, g, b] or [r, g, b, a]");
    // Alpha stays 1 when only three numbers are given. Unlike hex channels, these are not divided
    // by 255.
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        PathScope scope(context, i);
        parts[i] = ReadFloat(value[i], context);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

// Does not return null: a missing asset source and a failed lookup both fail the load.
Object* ReadAsset(const std::string& path, const TypeInfo* expected, LoadContext& context) {
    if (!context.assets()) context.Fail("assets cannot be referenced here");
    std::string error;
    Object* asset = context.assets()->LoadReferenced(path, expected, error);
    if (!asset) context.Fail(error);
    return asset;
}

Object* ReadAssetField(const nlohmann::json& value, std::type_index type, LoadContext& context) {
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return nullptr;
    if (!value.is_string()) context.Fail("expected an asset path");
    // Without an asset source FindType yields null instead of failing, which leaves ReadAsset to
    // report the problem.
    return ReadAsset(value.get<std::string>(), FindType(context, type), context);
}

// The value must be a string, or reading it throws the JSON library's own exception instead of a
// load error.
void FailWrongAsset(const nlohmann::json& value, LoadContext& context) {
    context.Fail("asset '" + value.get<std::string>() + "' has the wrong type");
}

Object* ResolveReference(const std::string& reference, const TypeInfo* expected, LoadContext& context) {
    // An unset resolver would throw std::bad_function_call when called, so it is reported here
    // with the reference's name.
    if (!context.resolveLocal) context.Fail("'" + reference + "': object references are not allowed in this file");
    return context.resolveLocal(reference, expected);
}

const TypeInfo* FindType(LoadContext& context, std::type_index type) {
    return context.assets() ? context.assets()->FindType(type) : nullptr;
}

std::size_t ArraySize(const nlohmann::json& value, LoadContext& context) {
    if (!value.is_array()) context.Fail("expected an array");
    return value.size();
}

// Unchecked: the index must be below what ArraySize returned. The reference points into the array
// and lives no longer than it.
const nlohmann::json& Element(const nlohmann::json& array, std::size_t index) { return array[index]; }

} // namespace engine::detail

#pragma once

#include "engine/reflection/FieldCodec.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A set of the 32 physics layers, one bit per layer.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(value) >> layer) & 1u;
    }

    // Names unknown to the project are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(std::span<const std::string> names);
    template <class... Names>
    requires(sizeof...(Names) > 0 &&
             (std::is_convertible_v<Names, std::string_view> && ...)) static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
    static int NameToLayer(std::string_view name); // -1 when unknown
    static std::string LayerToName(int layer);     // empty when unnamed
};

// Stored as an integer of bits, or as a list of layer names; an unknown name fails the load.
template <> struct FieldCodec<LayerMask> {
    static void Load(LayerMask& out, const nlohmann::json& value, LoadContext& context);
};

} // namespace engine

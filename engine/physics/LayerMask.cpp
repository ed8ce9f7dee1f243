/*
 * Turns layer names into bits and back, using the current runtime's project, and loads masks from
 * JSON. Both GetMask overloads and the name list in Load go through NameToLayer, and without a
 * runtime every name counts as unknown.
 */
#include "engine/physics/LayerMask.h"

#include "engine/Runtime.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->project.NameToLayer(std::string(name)) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    Runtime* runtime = Runtime::Current();
    // The range check comes first because the layer is used as an index just below.
    if (!runtime || layer < 0 || layer > 31) return {};
    return runtime->project.layers[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned bits = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Layers 0 and 3 give 1 | 8 = 9. The shift is on an unsigned 1, so layer 31 works too.
        if (layer >= 0) bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}

int LayerMask::GetMask(std::span<const std::string> names) {
    unsigned bits = 0;
    for (const std::string& name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}

void FieldCodec<LayerMask>::Load(LayerMask& out, const nlohmann::json& value, LoadContext& context) {
    if (value.is_number_integer()) {
        // Read as 64 bits so that the signed and the unsigned spelling of a mask both fit: -1 and
        // 4294967295 each end up with all 32 bits set.
        auto wide = value.get<std::int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > 0xFFFFFFFFll) context.Fail("layer mask out of range");
        out.value = static_cast<int>(static_cast<std::uint32_t>(wide));
        return;
    }
    if (!value.is_array()) context.Fail("expected a layer mask: an integer or a list of layer names");
    unsigned bits = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        PathScope scope(context, i);
        if (!value[i].is_string()) context.Fail("expected a layer name");
        int layer = LayerMask::NameToLayer(value[i].get<std::string>());
        if (layer < 0) context.Fail("unknown layer '" + value[i].get<std::string>() + "'");
        bits |= 1u << layer;
    }
    out.value = static_cast<int>(bits);
}

} // namespace engine

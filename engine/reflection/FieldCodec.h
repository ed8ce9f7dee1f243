#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/FieldLoader.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

template <class T> class TypeBuilder;

// How one field type is read from JSON. Each specialisation checks the JSON type and fails the
// load with the field's path when it does not fit. The object model's own fields (Ref, Event,
// asset pointers) have theirs beside their types.
template <class T, class Enable = void> struct FieldCodec;

namespace detail {
float ReadFloat(const nlohmann::json& value, LoadContext& context);
Vector3 ReadVector(const nlohmann::json& value, LoadContext& context, int minimum, int maximum);
Color ReadColor(const nlohmann::json& value, LoadContext& context);
// The asset at `path`, through the file's asset source; fails the load when it cannot be had.
Object* ReadAsset(const std::string& path, const TypeInfo* expected, LoadContext& context);
// An asset-path field's asset: null for null or "", else the asset of the field's type `type`.
Object* ReadAssetField(const nlohmann::json& value, std::type_index type, LoadContext& context);
[[noreturn]] void FailWrongAsset(const nlohmann::json& value, LoadContext& context);
Object* ResolveReference(const std::string& reference, const TypeInfo* expected, LoadContext& context);
const TypeInfo* FindType(LoadContext& context, std::type_index type);
// The element count of an array value; fails the load for anything else.
std::size_t ArraySize(const nlohmann::json& value, LoadContext& context);
const nlohmann::json& Element(const nlohmann::json& array, std::size_t index);
} // namespace detail

template <> struct FieldCodec<bool> { static void Load(bool& out, const nlohmann::json& value, LoadContext& context); };

template <> struct FieldCodec<int> { static void Load(int& out, const nlohmann::json& value, LoadContext& context); };

template <> struct FieldCodec<float> {
    static void Load(float& out, const nlohmann::json& value, LoadContext& context) {
        out = detail::ReadFloat(value, context);
    }
};

// null reads as "".
template <> struct FieldCodec<std::string> {
    static void Load(std::string& out, const nlohmann::json& value, LoadContext& context);
};

template <> struct FieldCodec<Vector2> {
    static void Load(Vector2& out, const nlohmann::json& value, LoadContext& context) {
        out = detail::ReadVector(value, context, 2, 2).xy();
    }
};

template <> struct FieldCodec<Vector3> {
    static void Load(Vector3& out, const nlohmann::json& value, LoadContext& context) {
        out = detail::ReadVector(value, context, 2, 3);
    }
};

template <> struct FieldCodec<Color> {
    static void Load(Color& out, const nlohmann::json& value, LoadContext& context) {
        out = detail::ReadColor(value, context);
    }
};

// Enumerations are stored as their integer values.
template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Load(E& out, const nlohmann::json& value, LoadContext& context) {
        int raw = 0;
        FieldCodec<int>::Load(raw, value, context);
        out = static_cast<E>(raw);
    }
};

template <class T> struct FieldCodec<std::vector<T>, std::enable_if_t<!std::is_same_v<T, bool>>> {
    static void Load(std::vector<T>& out, const nlohmann::json& value, LoadContext& context) {
        const std::size_t count = detail::ArraySize(value, context);
        out.clear();
        out.resize(count); // sized once: deferred references keep pointing at the elements
        for (std::size_t i = 0; i < count; ++i) {
            PathScope scope(context, i);
            FieldCodec<T>::Load(out[i], detail::Element(value, i), context);
        }
    }
};

// A plain struct with `static void Reflect(TypeBuilder<S>&)` is read as a nested object of fields.
template <class S>
concept ReflectedStruct = !std::is_base_of_v<Object, S> && requires(TypeBuilder<S> & builder) {
    S::Reflect(builder);
};

template <class S> const TypeInfo& StructTypeInfo();

template <ReflectedStruct S> struct FieldCodec<S> {
    static void Load(S& out, const nlohmann::json& value, LoadContext& context) {
        LoadStructFields(StructTypeInfo<S>(), &out, value, context);
    }
};

} // namespace engine

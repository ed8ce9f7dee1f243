#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/AssetRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflection/FieldLoader.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/TypeInfo.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

template <class T> class TypeBuilder;

// How one field type is read from JSON. Each specialisation checks the JSON type and fails the
// load with the field's path when it does not fit.
template <class T, class Enable = void> struct FieldCodec;

namespace detail {
float ReadFloat(const nlohmann::json& value, LoadContext& context);
Vector3 ReadVector(const nlohmann::json& value, LoadContext& context, int minimum, int maximum);
Color ReadColor(const nlohmann::json& value, LoadContext& context);
Asset* ReadAsset(const std::string& path, const TypeInfo* expected, LoadContext& context);
Object* ResolveReference(const std::string& reference, const TypeInfo* expected, LoadContext& context);
const TypeInfo* FindType(LoadContext& context, std::type_index type);
void LoadPersistentCalls(const nlohmann::json& value, LoadContext& context, std::span<const ValueKind> payload,
                         std::function<void(PersistentCall)> add);
} // namespace detail

template <> struct FieldCodec<bool> {
    static void Load(bool& out, const nlohmann::json& value, LoadContext& context) {
        if (!value.is_boolean()) context.Fail("expected true or false");
        out = value.get<bool>();
    }
};

template <> struct FieldCodec<int> {
    static void Load(int& out, const nlohmann::json& value, LoadContext& context) {
        if (!value.is_number_integer()) context.Fail("expected an integer");
        auto wide = value.get<std::int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
            context.Fail("integer out of range");
        }
        out = static_cast<int>(wide);
    }
};

template <> struct FieldCodec<float> {
    static void Load(float& out, const nlohmann::json& value, LoadContext& context) {
        out = detail::ReadFloat(value, context);
    }
};

template <> struct FieldCodec<std::string> {
    static void Load(std::string& out, const nlohmann::json& value, LoadContext& context) {
        if (value.is_null()) {
            out.clear();
            return;
        }
        if (!value.is_string()) context.Fail("expected a string");
        out = value.get<std::string>();
    }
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

// A plain pointer field holds an asset, which lives for the whole run.
template <class T> struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Load(T*& out, const nlohmann::json& value, LoadContext& context) {
        out = nullptr;
        if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return;
        if (!value.is_string()) context.Fail("expected an asset path");
        Asset* asset = detail::ReadAsset(value.get<std::string>(), detail::FindType(context, typeid(T)), context);
        out = dynamic_cast<T*>(asset);
        if (!out) context.Fail("asset '" + value.get<std::string>() + "' has the wrong type");
    }
};

// A Ref field holds an object of the same file ("#id", "#id:Type") or an asset path.
template <class T> struct FieldCodec<Ref<T>> {
    static void Load(Ref<T>& out, const nlohmann::json& value, LoadContext& context) {
        out = nullptr;
        if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return;
        if (!value.is_string()) context.Fail("expected a reference string");
        std::string reference = value.get<std::string>();
        const TypeInfo* expected = detail::FindType(context, typeid(T));
        if (reference[0] != '#') {
            Asset* asset = detail::ReadAsset(reference, expected, context);
            T* typed = dynamic_cast<T*>(asset);
            if (!typed) context.Fail("asset '" + reference + "' has the wrong type");
            out = typed;
            return;
        }
        Ref<T>* target = &out;
        context.Defer([target, reference, expected](LoadContext& later) {
            Object* object = detail::ResolveReference(reference, expected, later);
            T* typed = nullptr;
            if (auto* asGameObject = dynamic_cast<GameObject*>(object)) {
                if constexpr (std::is_same_v<T, GameObject>)
                    typed = asGameObject;
                else
                    typed = asGameObject->GetComponent<T>();
            } else {
                typed = dynamic_cast<T*>(object);
            }
            if (!typed) later.Fail("'" + reference + "' is not of the field's type");
            *target = typed;
        });
    }
};

template <class T> struct FieldCodec<std::vector<T>, std::enable_if_t<!std::is_same_v<T, bool>>> {
    static void Load(std::vector<T>& out, const nlohmann::json& value, LoadContext& context) {
        if (!value.is_array()) context.Fail("expected an array");
        out.clear();
        out.resize(value.size()); // sized once: deferred references keep pointing at the elements
        for (std::size_t i = 0; i < value.size(); ++i) {
            PathScope scope(context, i);
            FieldCodec<T>::Load(out[i], value[i], context);
        }
    }
};

template <class... Args> struct FieldCodec<Event<Args...>> {
    static void Load(Event<Args...>& out, const nlohmann::json& value, LoadContext& context) {
        static constexpr auto kinds = Event<Args...>::PayloadKinds();
        Event<Args...>* target = &out;
        detail::LoadPersistentCalls(value, context, std::span<const ValueKind>(kinds.data(), kinds.size()),
                                    [target](PersistentCall call) { target->AddPersistentCall(std::move(call)); });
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

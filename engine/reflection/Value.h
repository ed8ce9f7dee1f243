#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

class Object;

enum class ValueKind { None, Bool, Int, Float, String, Vector2, Vector3, Color, Object };

const char* ToString(ValueKind kind);

// An argument of a bound method call: a static argument from a scene file or an event payload.
struct Value {
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, Object*> data;

    Value() = default;
    Value(bool v) : data(v) {}
    Value(int v) : data(v) {}
    Value(float v) : data(v) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(const char* v) : data(std::string(v)) {}
    Value(Vector2 v) : data(v) {}
    Value(Vector3 v) : data(v) {}
    Value(Color v) : data(v) {}
    Value(Object* v) : data(v) {}

    ValueKind kind() const { return static_cast<ValueKind>(data.index()); }
};

// How a C++ argument type travels as a Value; each specialisation names its kind.
template <class A> struct ValueTraits;

#define ENGINE_VALUE_TRAIT(Type, Kind)                                                                                 \
    template <> struct ValueTraits<Type> {                                                                             \
        static constexpr ValueKind kind = ValueKind::Kind;                                                             \
        static Type From(const Value& v) { return std::get<Type>(v.data); }                                            \
        static Value To(const Type& v) { return Value(v); }                                                            \
    };
ENGINE_VALUE_TRAIT(bool, Bool)
ENGINE_VALUE_TRAIT(int, Int)
ENGINE_VALUE_TRAIT(std::string, String)
ENGINE_VALUE_TRAIT(Vector2, Vector2)
ENGINE_VALUE_TRAIT(Vector3, Vector3)
ENGINE_VALUE_TRAIT(Color, Color)
#undef ENGINE_VALUE_TRAIT

template <> struct ValueTraits<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static float From(const Value& v) {
        if (v.kind() == ValueKind::Int) return static_cast<float>(std::get<int>(v.data));
        return std::get<float>(v.data);
    }
    static Value To(float v) { return Value(v); }
};

// Object pointers and Refs are traits of the object model (engine/object/Object.h, Ref.h).

template <class A> using ValueTraitsOf = ValueTraits<std::remove_cvref_t<A>>;

} // namespace engine

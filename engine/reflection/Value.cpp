/*
 * Gives each ValueKind a readable name.
 */
#include "engine/reflection/Value.h"

namespace engine {

const char* ToString(ValueKind kind) {
    switch (kind) {
    case ValueKind::None:
        return "none";
    case ValueKind::Bool:
        return "bool";
    case ValueKind::Int:
        return "int";
    case ValueKind::Float:
        return "float";
    case ValueKind::String:
        return "string";
    case ValueKind::Vector2:
        return "Vector2";
    case ValueKind::Vector3:
        return "Vector3";
    case ValueKind::Color:
        return "Color";
    case ValueKind::Object:
        return "object";
    }
    // Reached only by a number outside the enum. With no default case above, compilers can warn
    // when a new kind lacks a name.
    return "?";
}

} // namespace engine

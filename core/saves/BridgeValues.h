#pragma once

#include "core/saves/SaveField.h"
#include "core/values/References.h"

// How a bridge's reference becomes a record field. A text or list whose bridge links no asset
// supplies nothing: a null text, an empty list.
inline SaveText TextOf(const StringReference& reference) {
    if (!reference.Variable) return std::nullopt;
    return reference.Variable->Value;
}

inline SaveList ListOf(const ListReference& reference) {
    if (!reference.Variable) return {};
    return *reference.Variable->Value;
}

inline SavePosition PositionOf(const VectorReference& reference) {
    engine::Vector3 v = reference.Value();
    return {v.x, v.y, v.z};
}

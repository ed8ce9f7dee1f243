/*
 * Declares structs that stand in for a plain value: each looks it up on demand in Value() and
 * converts implicitly by calling it, so a reference can be used where an int, a text or a vector
 * is expected. The asset pointers are raw and not owned, so copies of a reference share one asset,
 * which must outlive them.
 */
#pragma once

#include "core/values/BoolVariable.h"
#include "core/values/FloatVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "core/values/TransformVariable.h"
#include "core/values/VectorVariable.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

// Fields that read a value asset or, for integers and floats, a constant set in the editor.
// Reading one whose asset is not linked is a scene-data fault: it logs once and reads the default.

struct IntReference {
    // Starts true, so linking Variable has no effect until this is cleared.
    bool UseConstant = true;
    int ConstantValue = 0;
    IntVariable* Variable = nullptr;

    IntReference() = default;
    // Not explicit, so a field can be initialised from a plain int: 5 gives a reference that reads
    // 5, since UseConstant stays true.
    IntReference(int value) : ConstantValue(value) {}
    int Value() const;
    operator int() const { return Value(); }
    static void Reflect(engine::TypeBuilder<IntReference>& builder);
};

struct FloatReference {
    bool useConstant = true;
    float constantValue = 0.0f;
    FloatVariable* variable = nullptr;

    FloatReference() = default;
    FloatReference(float value) : constantValue(value) {}
    float Value() const;
    operator float() const { return Value(); }
    static void Reflect(engine::TypeBuilder<FloatReference>& builder);
};

struct BoolReference {
    BoolVariable* Variable = nullptr;
    bool Value() const;
    operator bool() const { return Value(); }
    static void Reflect(engine::TypeBuilder<BoolReference>& builder);
};

struct StringReference {
    StringVariable* Variable = nullptr;
    const std::string& Value() const;
    // Refers to the asset's own text, which changes when the asset is set again; copy it to keep a
    // snapshot.
    operator const std::string&() const { return Value(); }
    static void Reflect(engine::TypeBuilder<StringReference>& builder);
};

struct ListReference {
    ListVariable* Variable = nullptr;
    // The variable's list itself, not a copy.
    std::vector<std::string>& Value() const;
    operator std::vector<std::string>&() const { return Value(); }
    static void Reflect(engine::TypeBuilder<ListReference>& builder);
};

struct VectorReference {
    VectorVariable* Variable = nullptr;
    engine::Vector3 Value() const;
    operator engine::Vector3() const { return Value(); }
    static void Reflect(engine::TypeBuilder<VectorReference>& builder);
};

struct TransformReference {
    TransformVariable* Variable = nullptr;
    engine::Transform* Value() const;
    operator engine::Transform*() const { return Value(); }
    static void Reflect(engine::TypeBuilder<TransformReference>& builder);
};

/*
 * Resolves the reference structs to a value at the moment of reading: integers and floats check
 * their constant switch first, the others go straight to the linked asset. A missing asset is
 * reported as an error and replaced by zero, false, empty text, an empty list, a default vector or
 * null. Nothing is cached, so a change to a shared asset shows on the next read.
 */
#include "core/values/References.h"

#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

namespace {
void ReportUnlinked(const char* kind) {
    engine::Log::Error(std::string(kind) + " read with no value asset linked; using the default value");
}
} // namespace

// The constant wins whenever UseConstant is set, even with an asset linked: with ConstantValue 3
// and an asset holding 7 the result is 3, and a missing link goes unreported.
int IntReference::Value() const {
    if (UseConstant) return ConstantValue;
    if (!Variable) {
        ReportUnlinked("IntReference");
        return 0;
    }
    return Variable->Value;
}

void IntReference::Reflect(engine::TypeBuilder<IntReference>& builder) {
    builder.Field("UseConstant", &IntReference::UseConstant)
        .Field("ConstantValue", &IntReference::ConstantValue)
        .Field("Variable", &IntReference::Variable);
}

float FloatReference::Value() const {
    if (useConstant) return constantValue;
    if (!variable) {
        ReportUnlinked("FloatReference");
        return 0.0f;
    }
    return variable->Value;
}

void FloatReference::Reflect(engine::TypeBuilder<FloatReference>& builder) {
    builder.Field("useConstant", &FloatReference::useConstant)
        .Field("constantValue", &FloatReference::constantValue)
        .Field("variable", &FloatReference::variable);
}

bool BoolReference::Value() const {
    if (!Variable) {
        ReportUnlinked("BoolReference");
        return false;
    }
    return Variable->Value;
}

void BoolReference::Reflect(engine::TypeBuilder<BoolReference>& builder) {
    builder.Field("Variable", &BoolReference::Variable);
}

const std::string& StringReference::Value() const {
    // Static because a reference is returned: the empty text has to outlive the call.
    static const std::string empty;
    if (!Variable) {
        ReportUnlinked("StringReference");
        return empty;
    }
    return Variable->Value;
}

void StringReference::Reflect(engine::TypeBuilder<StringReference>& builder) {
    builder.Field("Variable", &StringReference::Variable);
}

std::vector<std::string>& ListReference::Value() const {
    if (!Variable) {
        // A fresh empty list each time, so that nothing written through it is kept.
        thread_local std::vector<std::string> scratch;
        // Unlinked list reads on one thread share this buffer, so a later read also empties a list
        // handed out earlier.
        scratch.clear();
        ReportUnlinked("ListReference");
        return scratch;
    }
    return *Variable->Value;
}

void ListReference::Reflect(engine::TypeBuilder<ListReference>& builder) {
    builder.Field("Variable", &ListReference::Variable);
}

engine::Vector3 VectorReference::Value() const {
    if (!Variable) {
        ReportUnlinked("VectorReference");
        return {};
    }
    return Variable->Value;
}

void VectorReference::Reflect(engine::TypeBuilder<VectorReference>& builder) {
    builder.Field("Variable", &VectorReference::Variable);
}

engine::Transform* TransformReference::Value() const {
    if (!Variable) {
        ReportUnlinked("TransformReference");
        return nullptr;
    }
    // A linked asset whose transform was never set also gives null, but without a report.
    return Variable->Value.Get();
}

void TransformReference::Reflect(engine::TypeBuilder<TransformReference>& builder) {
    builder.Field("Variable", &TransformReference::Variable);
}

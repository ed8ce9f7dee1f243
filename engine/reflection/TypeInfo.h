#pragma once

#include "engine/reflection/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class LoadContext;
struct PersistentCall;

enum class TypeKind { Component, Asset, Struct, Other };

struct FieldInfo {
    std::string name;
    // Reads the field of `self` (the registered type, as void*) from its JSON value.
    std::function<void(void* self, const nlohmann::json& value, LoadContext& context)> load;
    // For an event field: the calls bound to it in the scene. Null for any other field.
    std::function<const std::vector<PersistentCall>&(void* self)> boundCalls;
};

struct MethodInfo {
    std::string name;
    std::vector<ValueKind> parameters;
    std::function<void(Object& self, std::span<const Value> arguments)> invoke;
};

// The per-frame hooks of a behaviour type; an update pass calls only the types that override it.
enum FramePhase : unsigned { FixedUpdatePhase = 1, UpdatePhase = 2, LateUpdatePhase = 4, AllFramePhases = 7 };

// What the engine knows of a registered type: its name, base, how to make one, and the fields,
// methods and start order that scene files, prefabs, animation events and Invoke use.
class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    TypeKind kind = TypeKind::Other;
    int executionOrder = 0;
    unsigned framePhases = AllFramePhases;           // the FramePhase hooks it overrides
    std::function<std::unique_ptr<Object>()> create; // null for abstract types
    std::function<Object*(void*)> toObject;          // the registered type's pointer as Object*
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool IsA(const TypeInfo& other) const;
    // Looks through this type and its bases, nearest first.
    const FieldInfo* FindField(const std::string& fieldName) const;
    const MethodInfo* FindMethod(const std::string& methodName, std::span<const ValueKind> parameters) const;
    std::vector<const MethodInfo*> FindMethods(const std::string& methodName) const;
};

} // namespace engine

#pragma once

#include "engine/object/Object.h"
#include "engine/reflection/FieldCodec.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <type_traits>

namespace engine {

class TypeRegistry;

// Anything loaded from a content file and shared by identity for the whole run: data assets,
// sprites, sound clips, fonts.
class Asset : public Object {
public:
    static void Reflect(TypeRegistry& registry);
    // How TypeRegistry::Add marks the types derived from this one.
    template <class T> static void DescribeType(TypeInfo& info) { info.kind = TypeKind::Asset; }

    const std::string& path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

private:
    std::string _path;
};

// An asset authored as JSON whose fields the reflection table describes (value assets, event
// channels, tuning assets). It is never written back.
class DataAsset : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    // Runs once its fields are loaded (or when made in code), like an editor asset's enable step.
    virtual void OnLoaded() {}
    // After its fields are loaded: what makes the values unusable (a size out of bounds), or empty.
    // A non-empty answer fails the load with that message.
    virtual std::string CheckLoaded() const { return {}; }
};

// A plain pointer field holds an asset, which lives for the whole run.
template <class T> struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Load(T*& out, const nlohmann::json& value, LoadContext& context) {
        Object* asset = detail::ReadAssetField(value, typeid(T), context);
        out = dynamic_cast<T*>(asset);
        if (asset && !out) detail::FailWrongAsset(value, context);
    }
};

} // namespace engine

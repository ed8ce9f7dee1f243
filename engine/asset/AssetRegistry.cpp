/*
 * Turns a path into one shared asset: Load refuses paths that leave the content folder, answers
 * from _assets when it can, and otherwise uses the loader with the best suffix or reads a JSON
 * data asset. Both routes end in Adopt, which hands ownership to _assets, so callers get raw
 * pointers only. _loading is the stack of paths now being loaded, used to stop a file that reaches
 * itself. LoadAsync just queues a request, which waits until CompletePendingLoads runs Load for
 * it.
 */
#include "engine/asset/AssetRegistry.h"
#include "engine/reflection/JsonParse.h"

#include "engine/reflection/FieldLoader.h"
#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

AssetRegistry::AssetRegistry(TypeRegistry& types, std::filesystem::path contentRoot)
    : _types(types), _root(std::move(contentRoot)) {}

AssetRegistry::~AssetRegistry() = default;

void AssetRegistry::RegisterLoader(const std::string& suffix, Loader loader) { _loaders[suffix] = std::move(loader); }

// Takes ownership and files the asset under its path. An asset already stored there is destroyed
// by the assignment, so nothing may still point to it.
Asset* AssetRegistry::Adopt(std::unique_ptr<Asset> asset, const std::string& path) {
    asset->SetPath(path);
    Asset* raw = asset.get();
    _assets[path] = std::move(asset);
    return raw;
}

const AssetRegistry::Loader* AssetRegistry::FindLoader(const std::string& file) const {
    // The longest matching suffix wins, so ".prefab.json" beats ".json".
    const Loader* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [suffix, loader] : _loaders) {
        // The size test comes first because the subtraction is unsigned and would wrap for a name
        // shorter than the suffix. For "hero.prefab.json", ".json" matches with length 5 and
        // ".prefab.json" with 12, so the second is kept whatever the map order.
        if (file.size() >= suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            suffix.size() > bestLength) {
            best = &loader;
            bestLength = suffix.size();
        }
    }
    return best;
}

std::shared_ptr<AssetLoadRequest> AssetRegistry::LoadAsync(const std::string& path, const TypeInfo* expected) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->_path = path;
    request->_expected = expected;
    // The queue shares ownership, so the load still completes if the caller drops its request. The
    // expected type is kept as a plain pointer and must live until then.
    _pendingLoads.push_back(request);
    return request;
}

void AssetRegistry::CompletePendingLoads() {
    // By place: a completion handler may ask for more, which join the end of this pass.
    for (std::size_t i = 0; i < _pendingLoads.size(); ++i) {
        // A copy of the pointer, not a reference into the vector: a handler that calls LoadAsync
        // may make the vector reallocate.
        std::shared_ptr<AssetLoadRequest> request = _pendingLoads[i];
        request->_asset = Load(request->_path, request->_expected, request->_error);
        // Set before the handlers run, so they see a finished request with its asset or error in
        // place.
        request->_done = true;
        request->completed.Invoke(*request);
        // A handler may hold the request (a task waiting on it does): letting go of the handlers
        // after their one run breaks that cycle, so both are freed.
        request->completed.Clear();
    }
    _pendingLoads.clear();
}

Object* AssetRegistry::LoadReferenced(const std::string& path, const TypeInfo* expected, std::string& error) {
    return Load(path, expected, error);
}

const TypeInfo* AssetRegistry::FindType(std::type_index type) const { return _types.Find(type); }

namespace {
// Content names its files relative to the content folder; a name that leaves it (absolute, or
// climbing out through "..") would read whatever the machine holds there.
bool StaysInContent(const std::string& file) {
    std::filesystem::path normal = std::filesystem::path(file).lexically_normal();
    // The check is on the text alone: "a/../b.png" becomes "b.png" and passes, while
    // "a/../../b.png" becomes "../b.png" and is refused. The empty test must come first, since
    // begin() of an empty path cannot be dereferenced.
    return !normal.empty() && !normal.has_root_path() && *normal.begin() != "..";
}
} // namespace

Asset* AssetRegistry::Load(const std::string& path, const TypeInfo* expected, std::string& error) {
    Asset* asset = nullptr;
    if (!StaysInContent(path.substr(0, path.find('#')))) {
        error = "asset path '" + path + "' leaves the content folder";
        return nullptr;
    }
    // The key is the full path with its "#name", so each sub-asset of a file has its own entry and
    // runs the loader separately.
    if (auto it = _assets.find(path); it != _assets.end()) {
        asset = it->second.get();
    } else {
        auto hash = path.find('#');
        std::string filePart = path.substr(0, hash);
        std::string subName = hash == std::string::npos ? std::string() : path.substr(hash + 1);
        const Loader* loader = FindLoader(filePart);
        std::string extension = std::filesystem::path(filePart).extension().string();
        if (loader) {
            // A file whose load reaches itself again (a controller naming a controller as its
            // clip) would recurse for ever.
            if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
                std::string chain;
                for (const std::string& file : _loading) chain += file + " -> ";
                error = "asset '" + path + "' refers to itself while loading: " + chain + path;
                return nullptr;
            }
            _loading.push_back(path);
            auto loaded = (*loader)(_root / filePart, subName, error);
            _loading.pop_back();
            if (!loaded) return nullptr;
            // Registered only once the loader has succeeded, so a failed load leaves no entry and
            // the next request tries again.
            asset = Adopt(std::move(loaded), path);
        } else if (extension == ".json" && subName.empty()) {
            asset = LoadDataAsset(path, error);
        } else {
            error = "no loader for asset '" + path + "'";
            return nullptr;
        }
        if (!asset) return nullptr;
    }
    // Runs for cached assets too, since each caller may expect a different type. An asset without
    // a type fails whenever one is expected. A mismatch returns null but leaves the asset
    // registered for other callers.
    if (expected && (!asset->type() || !asset->type()->IsA(*expected))) {
        error = "asset '" + path + "' is a " + (asset->type() ? asset->type()->name : std::string("?")) +
                ", expected a " + expected->name;
        return nullptr;
    }
    return asset;
}

Asset* AssetRegistry::LoadDataAsset(const std::string& path, std::string& error) {
    if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
        std::string chain;
        for (const std::string& file : _loading) chain += file + " -> ";
        error = "asset '" + path + "' refers to itself while loading: " + chain + path;
        return nullptr;
    }
    nlohmann::json document;
    bool missing = false;
    if (!ParseJsonFile(_root / path, path, document, error, missing)) {
        if (missing) error = "asset file '" + path + "' not found under " + _root.string();
        return nullptr;
    }
    LoadContext context(path, this);
    _loading.push_back(path);
    Asset* raw = nullptr;
    try {
        if (!document.is_object() || !document.contains("type") || !document["type"].is_string()) {
            context.Fail("an asset file needs a \"type\" string");
        }
        const TypeInfo* type = _types.Find(document["type"].get<std::string>());
        {
            PathScope scope(context, "type");
            // Fail throws LoadError, so the next line can use the type without another null test.
            if (!type) context.Fail("unknown type '" + document["type"].get<std::string>() + "'");
            if (type->kind != TypeKind::Asset || !type->create)
                context.Fail("'" + type->name + "' is not an asset type");
        }
        CheckKeys(document, {"type", "fields"}, context);
        std::unique_ptr<Object> made = type->create();
        // `made` keeps ownership until the cast has succeeded, so a failure here still frees the
        // object.
        auto* asset = dynamic_cast<Asset*>(made.get());
        if (!asset) context.Fail("'" + type->name + "' is not an asset type");
        made.release();
        asset->SetType(type);
        asset->SetName(std::filesystem::path(path).stem().string());
        // Registered before its fields are read, so a reference that leads back to this path finds
        // this instance in _assets instead of loading it again. At that moment its fields may be
        // only partly filled.
        raw = Adopt(std::unique_ptr<Asset>(asset), path);
        if (document.contains("fields")) {
            PathScope scope(context, "fields");
            LoadFields(*type, static_cast<Object*>(raw), document["fields"], context);
        }
        // Comes after the fields and before CheckLoaded, so both the check and OnLoaded see the
        // values this deferred work leaves.
        context.RunDeferred();
        if (auto* data = dynamic_cast<DataAsset*>(raw)) {
            std::string problem = data->CheckLoaded();
            if (!problem.empty()) {
                PathScope scope(context, "fields");
                context.Fail(problem);
            }
            data->OnLoaded();
        }
    } catch (const LoadError& e) {
        error = e.what();
        // Erasing destroys the rejected asset, so a later Load reads the file again instead of
        // finding a half-filled one. `raw` is still null when the failure came before Adopt.
        if (raw) _assets.erase(path);
        raw = nullptr;
    }
    _loading.pop_back();
    return raw;
}

} // namespace engine

#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/AssetLoadRequest.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/TypeRegistry.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One live instance per asset file for the whole run, found by its path under the content folder.
// JSON files hold data assets ({"type": ..., "fields": {...}}); other file kinds come from loaders
// that modules register by extension. "file#name" names a sub-asset (a sprite in a sheet).
class AssetRegistry : public AssetSource {
public:
    using Loader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file, const std::string& subName,
                                                        std::string& error)>;

    AssetRegistry(TypeRegistry& types, std::filesystem::path contentRoot);
    ~AssetRegistry();

    const std::filesystem::path& contentRoot() const { return _root; }
    TypeRegistry& types() const { return _types; }
    // Loaders are chosen by file-name suffix (".png", ".prefab.json"); the longest match wins.
    void RegisterLoader(const std::string& suffix, Loader loader);

    // Null with `error` set when the file is missing, malformed or of another type.
    Asset* Load(const std::string& path, const TypeInfo* expected, std::string& error);
    Object* LoadReferenced(const std::string& path, const TypeInfo* expected, std::string& error) override;
    const TypeInfo* FindType(std::type_index type) const override;
    template <class T> T* Load(const std::string& path) {
        std::string error;
        return dynamic_cast<T*>(Load(path, nullptr, error));
    }

    // Asks for a load that completes at the end of the frame (CompletePendingLoads); the request
    // is the caller's to keep.
    std::shared_ptr<AssetLoadRequest> LoadAsync(const std::string& path, const TypeInfo* expected = nullptr);
    // Loads what LoadAsync asked for and completes the requests, in the order asked. A load asked
    // for from a completion handler completes in the same call.
    void CompletePendingLoads();

    // Makes an asset in code, registered under a made-up path; used by tests and tools.
    template <class T> T* Create(const std::string& name);
    Asset* Adopt(std::unique_ptr<Asset> asset, const std::string& path);

    bool IsLoaded(const std::string& path) const { return _assets.count(path) > 0; }
    std::size_t Count() const { return _assets.size(); }

private:
    const Loader* FindLoader(const std::string& file) const;
    Asset* LoadDataAsset(const std::string& path, std::string& error);

    TypeRegistry& _types;
    std::filesystem::path _root;
    std::map<std::string, std::unique_ptr<Asset>> _assets;
    std::map<std::string, Loader> _loaders;
    std::vector<std::string> _loading; // paths being loaded, to break reference cycles
    std::vector<std::shared_ptr<AssetLoadRequest>> _pendingLoads;
};

template <class T> T* AssetRegistry::Create(const std::string& name) {
    auto asset = std::make_unique<T>();
    asset->SetName(name);
    asset->SetType(_types.Of<T>());
    T* raw = asset.get();
    Adopt(std::move(asset), "memory:" + name + "#" + std::to_string(raw->GetInstanceID()));
    if constexpr (std::is_base_of_v<DataAsset, T>) raw->OnLoaded();
    return raw;
}

} // namespace engine

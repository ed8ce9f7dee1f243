#pragma once

#include "engine/object/Callback.h"

#include <string>

namespace engine {

class Asset;
class TypeInfo;

// An asset load asked for now and completed at the end of the frame, on the main thread: the
// asset is loaded then (or was already), and `completed` runs once, with the asset or the error.
// A request completes even when the load fails; `asset()` is then null and `error()` says why.
class AssetLoadRequest {
public:
    const std::string& path() const { return _path; }
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    Asset* asset() const { return _asset; }
    const std::string& error() const { return _error; }
    Callback<AssetLoadRequest&> completed;

private:
    friend class AssetRegistry;
    std::string _path;
    const TypeInfo* _expected = nullptr;
    Asset* _asset = nullptr;
    std::string _error;
    bool _done = false;
};

} // namespace engine

#pragma once

#include "engine/EngineModule.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

#include <filesystem>
#include <memory>

namespace engine {

// The platform's persistent storage for the running game: the data folder and the preference
// store kept in it. Unsaved preferences are written when the run ends.
class StorageModule : public EngineModule {
public:
    static constexpr const char* kPreferencesFile = "preferences.json";

    explicit StorageModule(bool headless);
    ~StorageModule() override;

    // The storage of the current runtime, or null when there is none.
    static StorageModule* Current();

    DataFolder& dataFolder() { return _folder; }
    // The data folder's path; empty when there is no usable folder.
    const std::filesystem::path& DataPath() { return _folder.Path(); }
    PreferenceStore& preferences();

private:
    DataFolder _folder;
    std::unique_ptr<PreferenceStore> _preferences;
};

} // namespace engine

#pragma once

#include "engine/EngineModule.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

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

    // A file of the folder that could not be read in this run for a passing reason (no file handles
    // or memory left): the game goes on without it, so writing it now would replace a player's data
    // with less. It stays held back, with the reason, until the run ends.
    void HoldBack(const std::filesystem::path& file, const std::string& reason) { _heldBack[file] = reason; }
    // The reason it is held back, or null.
    const std::string* HeldBack(const std::filesystem::path& file) const {
        auto it = _heldBack.find(file);
        return it == _heldBack.end() ? nullptr : &it->second;
    }

    // Whether the last save of a file (by name) in this run was written, so that a run can say what
    // it did not save.
    void NoteSaved(const std::string& name, bool written) {
        if (written) {
            _unsaved.erase(name);
        } else {
            _unsaved.insert(name);
        }
    }
    const std::set<std::string>& unsaved() const { return _unsaved; }

private:
    DataFolder _folder;
    std::unique_ptr<PreferenceStore> _preferences;
    std::map<std::filesystem::path, std::string> _heldBack;
    std::set<std::string> _unsaved;
};

} // namespace engine

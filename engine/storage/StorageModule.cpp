#include "engine/storage/StorageModule.h"

#include "engine/Runtime.h"

namespace engine {

StorageModule::StorageModule(bool headless) : _folder(headless) {}

StorageModule::~StorageModule() {
    if (_preferences) _preferences->Save();
}

StorageModule* StorageModule::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetModule<StorageModule>() : nullptr;
}

PreferenceStore& StorageModule::preferences() {
    if (!_preferences) {
        const std::filesystem::path& folder = _folder.Path();
        // Without a folder the store still works for the run, and Save reports why it cannot write.
        _preferences =
            std::make_unique<PreferenceStore>(folder.empty() ? std::filesystem::path() : folder / kPreferencesFile);
    }
    return *_preferences;
}

} // namespace engine

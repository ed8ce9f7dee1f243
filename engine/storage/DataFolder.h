#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the player's saves and preferences live. In order of precedence: a folder given on the
// command line, the PLATFORMER_DATA_DIR environment variable (tests, portable installs), the
// platform's per-user folder, or, for a headless run that named none of these, a private temporary
// folder that is removed at the end, so that tests and CI never touch a player's saves.
class DataFolder {
public:
    static constexpr const char* kEnvironmentVariable = "PLATFORMER_DATA_DIR";
    static constexpr const char* kOrganisation = "";
    static constexpr const char* kApplication = "platformer";

    explicit DataFolder(bool headless);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Before first use; later calls are ignored with a warning, since files were placed already.
    void SetOverride(std::filesystem::path folder);
    // Before first use: a private temporary folder whatever the environment or the window say, unless
    // SetOverride names one. For runs that only try the game out and must leave a player's saves be.
    void UsePrivateFolder();

    // The folder, made on first use. Empty when it could not be made (logged once).
    const std::filesystem::path& Path();
    // How the folder was chosen: "command line", "environment", "user", "temporary".
    const std::string& source() const { return _source; }

private:
    void Resolve();

    bool _headless;
    bool _resolved = false;
    bool _ownsFolder = false;
    bool _private = false;
    std::filesystem::path _override;
    std::filesystem::path _path;
    std::string _source;
};

} // namespace engine

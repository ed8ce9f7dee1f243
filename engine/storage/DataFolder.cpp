/*
 * Picks one data folder on the first call to Path and keeps that answer for the object's life.
 * Resolve chooses the source, creates the folder, checks access, then stores an absolute path or
 * logs why there is none. SetOverride and UsePrivateFolder therefore only count before that first
 * call.
 */
#include "engine/storage/DataFolder.h"

#include "engine/log/Log.h"
#include "engine/storage/StorageFile.h"

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace engine {

namespace {
std::filesystem::path MakeTemporaryFolder(std::string& error) {
    // Shared by the whole process; together with the process id it gives each attempt a new name.
    static std::atomic<int> counter{0};
    std::error_code code;
    std::filesystem::path base = std::filesystem::temp_directory_path(code);
    if (code) {
        error = code.message();
        return {};
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path folder =
            base / ("platformer-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // When a folder of that name exists this returns false without an error, so a leftover is
        // skipped rather than adopted.
        if (std::filesystem::create_directory(folder, code)) return folder;
        if (code) {
            error = folder.string() + ": " + code.message();
            return {};
        }
    }
    error = "no free temporary folder name";
    return {};
}

std::filesystem::path UserFolder(std::string& error) {
    char* path = SDL_GetPrefPath(DataFolder::kOrganisation, DataFolder::kApplication);
    if (!path) {
        error = SDL_GetError();
        return {};
    }
    // Copied before SDL_free releases the string that SDL allocated.
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}
} // namespace

DataFolder::DataFolder(bool headless) : _headless(headless) {}

DataFolder::~DataFolder() {
    // Set only for a folder from MakeTemporaryFolder, so a folder the player or platform named is
    // not deleted.
    if (!_ownsFolder) return;
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    if (_resolved) {
        Log::Warning("Data folder already in use at " + _path.string() + "; ignoring " + folder.string());
        return;
    }
    _override = std::move(folder);
}

void DataFolder::UsePrivateFolder() {
    if (_resolved) {
        Log::Warning("Data folder already in use at " + _path.string() + "; it stays");
        return;
    }
    _private = true;
}

const std::filesystem::path& DataFolder::Path() {
    if (!_resolved) Resolve();
    return _path;
}

void DataFolder::Resolve() {
    // Set before anything can fail, so the next Path call neither retries nor logs again.
    _resolved = true;
    std::string error;
    std::filesystem::path folder;
    const char* environment = std::getenv(kEnvironmentVariable);
    if (!_override.empty()) {
        folder = _override;
        _source = "command line";
    } else if (!_private && environment && *environment) {
        // Reached only for a non-empty value; a variable set to nothing counts as unset.
        folder = environment;
        _source = "environment";
    } else if (!_private && !_headless) {
        folder = UserFolder(error);
        _source = "user";
    } else {
        folder = MakeTemporaryFolder(error);
        _ownsFolder = !folder.empty();
        _source = "temporary";
    }
    std::error_code code;
    if (!folder.empty()) {
        // A folder that already exists is no error, so the temporary one made above passes too.
        std::filesystem::create_directories(folder, code);
        if (code) error = folder.string() + ": " + code.message();
    }
    // A folder that is there but closed to us (no search or write permission, read-only) is no more
    // use than none: said once here, rather than by every file the run would try in it.
    if (!folder.empty() && error.empty() && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        error = folder.string() + ": " + std::strerror(errno);
    // Fixes a relative name against the present working directory, so a later change of directory
    // cannot move the saves: "saves" under /home becomes /home/saves.
    std::filesystem::path absolute = folder.empty() ? folder : std::filesystem::absolute(folder, code);
    if (error.empty() && code) error = folder.string() + ": " + code.message();
    if (folder.empty() || !error.empty()) {
        Log::Error("No data folder (" + _source + "): " + error + "; nothing will be saved");
        _ownsFolder = false;
        return;
    }
    _path = absolute;
    StorageFile::SweepStaleTemporaries(_path);
}

} // namespace engine

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A small key-value store of ints, floats and texts kept in one file of the data folder. A key holds
// one value of one kind; reading it as another kind gives the default. Changes stay in memory until
// Save (or the end of the run); the file is read on first use. A file that exists but does not
// decode (or cannot be read) is logged, set aside and read as empty; when it cannot be set aside
// either, Save refuses to write over it.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = {});
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file when something changed since it was read or last saved. False (and an error
    // line in the log) when it could not be written.
    bool Save();

    const std::filesystem::path& file() const { return _file; }

private:
    using Entry = std::variant<int, float, std::string>;
    void EnsureLoaded();
    void Set(const std::string& key, Entry value);

    std::filesystem::path _file;
    std::map<std::string, Entry> _entries;
    bool _loaded = false;
    bool _dirty = false;
    bool _keepFile = false;
    std::string _heldBack; // why the file could not be read in this run, for a passing reason
};

} // namespace engine

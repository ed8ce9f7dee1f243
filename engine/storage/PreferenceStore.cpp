/*
 * Keeps preferences in a map that is filled from a JSON file on first access and written back
 * whole by Save. EnsureLoaded tells apart a missing file, a good one, a passing read failure and a
 * bad file to set aside. The last two can leave _heldBack or _keepFile set, and Save checks both
 * before it touches the file. _dirty records that something was changed, so an untouched store
 * causes no write.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/storage/StorageFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {

namespace {
// 4 * 2^20 = 4194304 bytes. A longer file comes back from Read as Unreadable, so it is set aside
// like one that does not decode.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

// {"ints": {...}, "floats": {...}, "strings": {...}}: the kind of each key survives a round trip.
bool Decode(const std::vector<std::uint8_t>& bytes, std::map<std::string, std::variant<int, float, std::string>>& out,
            std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a preferences object";
        return false;
    }
    // The library walks an object in sorted key order, so "floats" comes before "ints" and
    // "strings"; a key found in two sections keeps the value of the later one.
    for (const auto& [section, values] : root.items()) {
        if (!values.is_object()) {
            error = "section '" + section + "' is not an object";
            return false;
        }
        for (const auto& [key, value] : values.items()) {
            if (section == "ints" && value.is_number_integer()) {
                // Read wider than int, so that 3000000000 reaches the check intact and is refused
                // rather than narrowed.
                auto wide = value.get<long long>();
                if (wide < INT32_MIN || wide > INT32_MAX) {
                    error = "int '" + key + "' out of range";
                    return false;
                }
                out[key] = static_cast<int>(wide);
            } else if (section == "floats" && value.is_number()) {
                // is_number also takes whole numbers, so a 2 under "floats" loads as 2.0f.
                // Checking as a double catches 1e300 before the conversion to float.
                auto wide = value.get<double>();
                if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
                    error = "float '" + key + "' out of range";
                    return false;
                }
                out[key] = static_cast<float>(wide);
            } else if (section == "strings" && value.is_string()) {
                out[key] = value.get<std::string>();
            } else {
                // Also reached by a key in an unknown section, or by 1.5 under "ints". One such
                // value fails the whole file.
                error = "'" + section + "/" + key + "' has the wrong kind of value";
                return false;
            }
        }
    }
    return true;
}

std::string Encode(const std::map<std::string, std::variant<int, float, std::string>>& entries) {
    // The three sections are there even when empty, so a store without entries still writes a file
    // that Decode accepts.
    nlohmann::json root = {{"ints", nlohmann::json::object()},
                           {"floats", nlohmann::json::object()},
                           {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : entries) {
        if (auto* i = std::get_if<int>(&value)) {
            root["ints"][key] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            root["floats"][key] = *f;
        } else {
            root["strings"][key] = std::get<std::string>(value);
        }
    }
    return root.dump(2) + "\n";
}
} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {}

void PreferenceStore::EnsureLoaded() {
    if (_loaded) return;
    // Set first, so the file is read once per store whatever the outcome.
    _loaded = true;
    std::vector<std::uint8_t> bytes;
    std::string error;
    StorageFile::ReadResult read = StorageFile::Read(_file, bytes, error, kMaxFileBytes);
    // Nothing to protect: the store starts empty and Save is free to create the file.
    if (read == StorageFile::ReadResult::Missing) return;
    if (read == StorageFile::ReadResult::Read && Decode(bytes, _entries, error)) return;
    // Decode fills the map as it goes, so a failure halfway leaves the earlier keys in it; they
    // are dropped here.
    _entries.clear();
    if (read == StorageFile::ReadResult::Failed) {
        // Nothing wrong with the file: it stays, and this run does not write over it.
        _heldBack = error;
        Log::Error("Preferences could not be read, starting empty: " + error + " (kept and not replaced in this run)");
        return;
    }
    _entries.clear();
    std::string asideError;
    std::filesystem::path aside = StorageFile::SetAside(_file, asideError);
    // An empty path means the bad file is still in place, so Save has to move it before writing.
    _keepFile = aside.empty();
    Log::Error(
        "Preferences unreadable, starting empty: " + error +
        (aside.empty() ? " (could not keep it aside: " + asideError + ")" : " (kept as " + aside.string() + ")"));
}

void PreferenceStore::Set(const std::string& key, Entry value) {
    EnsureLoaded();
    // Replaces the kind along with the value: after SetInt on a key that held a text, GetString
    // gives its default.
    _entries[key] = std::move(value);
    _dirty = true;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = _entries.find(key);
    // get_if gives null for another kind, so a stored float 2.0 read as an int yields the default,
    // not 2.
    const int* value = it == _entries.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    EnsureLoaded();
    auto it = _entries.find(key);
    const float* value = it == _entries.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    auto it = _entries.find(key);
    const std::string* value = it == _entries.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) {
    // The file form has no infinity or NaN; refusing here keeps the file readable.
    if (!std::isfinite(value)) {
        Log::Warning("Preference '" + key + "' not set: the value is not a finite number");
        return;
    }
    Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PreferenceStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return _entries.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // Deleting an absent key changes nothing and so causes no write.
    if (_entries.erase(key) > 0) _dirty = true;
}

void PreferenceStore::DeleteAll() {
    // Without loading first, the next getter would read the file and bring the old entries back.
    EnsureLoaded();
    // Tested before the clear, after which the map is always empty.
    if (!_entries.empty()) _dirty = true;
    _entries.clear();
}

bool PreferenceStore::Save() {
    // _dirty is set only after EnsureLoaded has run, so past this line _heldBack and _keepFile
    // reflect a real read attempt.
    if (!_dirty) return true;
    if (_file.empty()) {
        Log::Error("Error writing preferences: there is no data folder");
        return false;
    }
    std::string error;
    // Nothing resets _heldBack, so each later Save with changes ends here too.
    if (!_heldBack.empty()) {
        Log::Error("Error writing preferences: " + _file.string() + " could not be read in this run (" + _heldBack +
                   "); it is kept and not replaced");
        return false;
    }
    if (_keepFile) {
        // The file that was there could not be read nor moved: writing now would destroy it.
        _keepFile = StorageFile::SetAside(_file, error).empty();
        if (_keepFile) {
            Log::Error("Error writing preferences: " + _file.string() +
                       " is there but cannot be read, and could not be set aside (" + error +
                       "); it is kept and not replaced");
            return false;
        }
    }
    std::error_code code;
    // The result is not examined: if the folder cannot be made, WriteAtomically fails to create
    // its temporary there and reports that.
    std::filesystem::create_directories(_file.parent_path(), code);
    if (!StorageFile::WriteAtomically(_file, Encode(_entries), error)) {
        Log::Error("Error writing preferences: " + error);
        return false;
    }
    // Cleared only on success, so after a failure the changes still count as unsaved and Save can
    // be called again.
    _dirty = false;
    return true;
}

} // namespace engine

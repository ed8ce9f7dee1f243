#include "core/saves/SaveSystem.h"

#include "core/saves/ControlOptionsController.h"
#include "core/saves/GameDataController.h"
#include "core/saves/GameOptionsController.h"
#include "core/saves/SaveRecordCodec.h"
#include "core/saves/ShopDataController.h"
#include "core/saves/SoundOptionsController.h"
#include "engine/log/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/storage/StorageFile.h"
#include "engine/storage/StorageModule.h"

#include <filesystem>
#include <system_error>

namespace {
// The file names keep their leading slash, as the save code has always named them.
std::filesystem::path PathOf(const char* file, std::string& error) {
    engine::StorageModule* storage = engine::StorageModule::Current();
    const std::filesystem::path* folder = storage ? &storage->DataPath() : nullptr;
    if (!folder || folder->empty()) {
        error = "there is no data folder";
        return {};
    }
    return *folder / (file[0] == '/' ? file + 1 : file);
}

void Report(const std::filesystem::path& path, const std::string& reason, const std::filesystem::path& aside,
            const std::string& asideError) {
    engine::Log::Error("Save file " + path.string() + " is damaged or unreadable (" + reason +
                       "); read as missing and " +
                       (aside.empty() ? "could not be kept aside: " + asideError : "kept as " + aside.string()));
}

enum class Found { Record, Missing, SetAside, Stuck, HeldBack };

// The record in the file. A file that is there but does not give a record of the class is moved
// aside (SetAside), or stays where it is when it cannot be moved (Stuck) or could not be read for a
// passing reason (HeldBack): neither may be written over.
template <class R> Found ReadRecord(const std::filesystem::path& path, std::optional<R>& record, std::string& error) {
    engine::NrbfLimits limits;
    std::vector<std::uint8_t> bytes;
    engine::StorageModule* storage = engine::StorageModule::Current();
    if (const std::string* reason = storage ? storage->HeldBack(path) : nullptr) {
        error = path.string() + " could not be read earlier in this run (" + *reason + "); it is kept and not replaced";
        return Found::HeldBack;
    }
    engine::StorageFile::ReadResult read = engine::StorageFile::Read(path, bytes, error, limits.MaxInputBytes);
    if (read == engine::StorageFile::ReadResult::Missing) return Found::Missing;
    if (read == engine::StorageFile::ReadResult::Failed) {
        if (storage) storage->HoldBack(path, error);
        error += "; it is kept and not replaced in this run";
        return Found::HeldBack;
    }
    if (read == engine::StorageFile::ReadResult::Read) {
        R decoded;
        if (SaveRecordCodec::Decode(bytes, decoded, error, limits)) {
            record = std::move(decoded);
            return Found::Record;
        }
    }
    std::string asideError;
    std::filesystem::path aside = engine::StorageFile::SetAside(path, asideError);
    Report(path, error, aside, asideError);
    if (!aside.empty()) return Found::SetAside;
    error = path.string() + " is there but cannot be read, and could not be set aside (" + asideError +
            "); it is kept and not replaced";
    return Found::Stuck;
}

bool Noted(const char* file, bool written) {
    if (engine::StorageModule* storage = engine::StorageModule::Current())
        storage->NoteSaved(file[0] == '/' ? file + 1 : file, written);
    return written;
}

template <class R> bool Save(const char* file, const R& record) {
    std::string error;
    std::filesystem::path path = PathOf(file, error);
    // Whatever holds the name now must read back as a save or be out of the way before it is replaced:
    // a file that cannot be read is a player's progress until shown otherwise.
    std::optional<R> old;
    Found found = path.empty() ? Found::Missing : ReadRecord<R>(path, old, error);
    if (!path.empty() && found != Found::Stuck && found != Found::HeldBack) {
        engine::NrbfBytesResult encoded = SaveRecordCodec::Encode(record);
        if (!encoded.Ok()) {
            error = path.string() + ": " + encoded.Error;
        } else if (engine::StorageFile::WriteAtomically(path, encoded.Bytes, error)) {
            return Noted(file, true);
        }
    }
    engine::Log::Error("Error writing to file: " + error);
    return Noted(file, false);
}

// A file not written yet is the normal first start and says nothing. One that could not be read for a
// passing reason is an error in the words the game has always used, whichever load met it, since its
// saves are refused from then on; a damaged one was reported as it was set aside.
template <class R> std::optional<R> Load(const char* file, bool logReadErrors) {
    std::string error;
    std::filesystem::path path = PathOf(file, error);
    std::optional<R> record;
    Found found = path.empty() ? Found::Missing : ReadRecord<R>(path, record, error);
    if (path.empty() && logReadErrors) engine::Log::Error("Error reading from file: " + error);
    if (found == Found::HeldBack) engine::Log::Error("Error reading from file: " + error);
    return record;
}

bool IsBareFileName(const std::string& file) {
    std::filesystem::path name(file);
    return !file.empty() && name.filename() == name && file != "." && file != "..";
}
} // namespace

bool SaveSystem::SaveGameData(const GameDataController& data) { return Save(kGameDataFile, GameData(data)); }
std::optional<GameData> SaveSystem::LoadGameData() { return Load<GameData>(kGameDataFile, true); }

bool SaveSystem::SaveShopData(const ShopDataController& data) { return Save(kShopDataFile, ShopData(data)); }
std::optional<ShopData> SaveSystem::LoadShopData() { return Load<ShopData>(kShopDataFile, false); }

bool SaveSystem::SaveGameOptionsData(const GameOptionsController& data) {
    return Save(kGameOptionsFile, GameOptionsData(data));
}
std::optional<GameOptionsData> SaveSystem::LoadGameOptionsData() {
    return Load<GameOptionsData>(kGameOptionsFile, false);
}

bool SaveSystem::SaveControlOptionsData(const ControlOptionsController& data) {
    return Save(kControlOptionsFile, ControlOptionsData(data));
}
std::optional<ControlOptionsData> SaveSystem::LoadControlOptionsData() {
    return Load<ControlOptionsData>(kControlOptionsFile, false);
}

bool SaveSystem::SaveSoundOptionsData(const SoundOptionsController& data) {
    return Save(kSoundOptionsFile, SoundOptionsData(data));
}
std::optional<SoundOptionsData> SaveSystem::LoadSoundOptionsData() {
    return Load<SoundOptionsData>(kSoundOptionsFile, false);
}

bool SaveSystem::DeleteGameData(const std::string& file) {
    std::string error;
    std::filesystem::path path;
    if (!IsBareFileName(file)) {
        error = "not a file name of the data folder";
    } else {
        path = PathOf(file.c_str(), error);
    }
    if (!path.empty()) {
        std::error_code code;
        std::filesystem::remove(path, code);
        if (!code) return true;
        error = code.message();
    }
    engine::Log::Error("Error deleting " + file + " data: " + error);
    return false;
}

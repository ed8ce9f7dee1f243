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

// The record in the file, none when there is no file; a file that is there but does not give a
// record of the class is moved aside (`kept` says whether it is out of the way now).
template <class R>
std::optional<R> ReadRecord(const std::filesystem::path& path, bool& missing, bool& kept, std::string& error) {
    engine::NrbfLimits limits;
    std::vector<std::uint8_t> bytes;
    missing = false;
    kept = true;
    engine::StorageFile::ReadResult read = engine::StorageFile::Read(path, bytes, error, limits.MaxInputBytes);
    if (read == engine::StorageFile::ReadResult::Missing) {
        missing = true;
        return std::nullopt;
    }
    if (read == engine::StorageFile::ReadResult::Read) {
        R record;
        if (SaveRecordCodec::Decode(bytes, record, error, limits)) return record;
    }
    std::string asideError;
    std::filesystem::path aside = engine::StorageFile::SetAside(path, asideError);
    Report(path, error, aside, asideError);
    if (aside.empty()) {
        kept = false;
        error = path.string() + " is there but cannot be read, and could not be set aside (" + asideError +
                "); it is kept and not replaced";
    }
    return std::nullopt;
}

template <class R> bool Save(const char* file, const R& record) {
    std::string error;
    std::filesystem::path path = PathOf(file, error);
    bool missing = false;
    bool kept = true;
    // Whatever holds the name now must read back as a save or be out of the way before it is replaced:
    // a file that cannot be read is a player's progress until shown otherwise.
    if (!path.empty()) ReadRecord<R>(path, missing, kept, error);
    if (!path.empty() && kept) {
        engine::NrbfBytesResult encoded = SaveRecordCodec::Encode(record);
        if (!encoded.Ok()) {
            error = path.string() + ": " + encoded.Error;
        } else if (engine::StorageFile::WriteAtomically(path, encoded.Bytes, error)) {
            return true;
        }
    }
    engine::Log::Error("Error writing to file: " + error);
    return false;
}

template <class R> std::optional<R> Load(const char* file, bool logReadErrors) {
    std::string error;
    std::filesystem::path path = PathOf(file, error);
    bool missing = true;
    bool kept = true;
    std::optional<R> record;
    if (!path.empty()) record = ReadRecord<R>(path, missing, kept, error);
    // A file not written yet is the normal first start: worth a line, not an error. Without a data
    // folder nothing can be read at all.
    if (missing && logReadErrors && !path.empty()) engine::Log::Info("Error reading from file: " + error);
    if (missing && logReadErrors && path.empty()) engine::Log::Error("Error reading from file: " + error);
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

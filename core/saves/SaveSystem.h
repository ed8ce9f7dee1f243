#pragma once

#include "core/saves/ControlOptionsData.h"
#include "core/saves/GameData.h"
#include "core/saves/GameOptionsData.h"
#include "core/saves/ShopData.h"
#include "core/saves/SoundOptionsData.h"

#include <optional>
#include <string>

class ControlOptionsController;
class GameDataController;
class GameOptionsController;
class ShopDataController;
class SoundOptionsController;

// Writes the five save records, each built from its bridge, into the data folder, and reads them
// back. A save goes through a temporary file and a rename, so a failed write leaves the old file
// whole. A load returns none when the file is missing (a first start, not logged) and when
// something holds the name but gives no record of the expected class (damaged, unreadable, not a
// file): that is logged and kept beside under another name. A save does the same check first and
// refuses to write over what it could not move aside. A file that could not be read for a passing
// reason (no file handles, no memory) stays in place, and its saves are refused for the rest of the run.
class SaveSystem {
public:
    static constexpr const char* kGameDataFile = "/gameplay.data";
    static constexpr const char* kShopDataFile = "/shop.data";
    static constexpr const char* kGameOptionsFile = "/options.data";
    static constexpr const char* kControlOptionsFile = "/controls.data";
    static constexpr const char* kSoundOptionsFile = "/sound.data";

    // Each save returns whether the file was written; a failure is logged as
    // "Error writing to file: " and the reason.
    static bool SaveGameData(const GameDataController& data);
    static std::optional<GameData> LoadGameData();
    static bool SaveShopData(const ShopDataController& data);
    static std::optional<ShopData> LoadShopData();
    static bool SaveGameOptionsData(const GameOptionsController& data);
    static std::optional<GameOptionsData> LoadGameOptionsData();
    static bool SaveControlOptionsData(const ControlOptionsController& data);
    static std::optional<ControlOptionsData> LoadControlOptionsData();
    static bool SaveSoundOptionsData(const SoundOptionsController& data);
    static std::optional<SoundOptionsData> LoadSoundOptionsData();

    // Deletes a file of the data folder by its bare name ("gameplay.data"); a missing file is no
    // error, a name that leaves the folder is refused.
    static bool DeleteGameData(const std::string& file);
};

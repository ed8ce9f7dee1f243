#pragma once

#include "core/saves/SaveField.h"

#include <vector>

class GameOptionsController;

// The game options record ("/options.data").
class GameOptionsData {
public:
    SaveText gameDifficulty; // "easy" or "hard"
    SaveText cameraSize;     // zoom option name, "level_1" to "level_3"
    int framesPerSecond = 0;
    SaveText battleQuotesState; // "on" or "off"
    bool weaponAutoPickup = false;

    GameOptionsData() = default;
    explicit GameOptionsData(const GameOptionsController& data);

    static constexpr const char* kClassName = "GameOptionsData";
    static const std::vector<SaveField<GameOptionsData>>& Fields();
};

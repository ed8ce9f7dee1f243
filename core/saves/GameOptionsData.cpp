/*
 * Copies the options out of their controller into a plain record and lists that record's fields,
 * the table SaveRecordCodec walks to write and read the file.
 */
#include "core/saves/GameOptionsData.h"

#include "core/saves/BridgeValues.h"
#include "core/saves/GameOptionsController.h"

GameOptionsData::GameOptionsData(const GameOptionsController& data)
    : gameDifficulty(TextOf(data.gameDifficultyRef)), cameraSize(TextOf(data.cameraSizeRef)),
      framesPerSecond(data.framesPerSecond), battleQuotesState(TextOf(data.battleQuotesStateRef)),
      weaponAutoPickup(data.weaponAutoPickupRef) {}

const std::vector<SaveField<GameOptionsData>>& GameOptionsData::Fields() {
    // The strings are the keys in the file, so renaming one makes files written before it
    // unreadable: FromNrbf fails on a listed name it cannot find.
    static const std::vector<SaveField<GameOptionsData>> fields = {
        {"gameDifficulty", &GameOptionsData::gameDifficulty},
        {"cameraSize", &GameOptionsData::cameraSize},
        {"framesPerSecond", &GameOptionsData::framesPerSecond},
        {"battleQuotesState", &GameOptionsData::battleQuotesState},
        {"weaponAutoPickup", &GameOptionsData::weaponAutoPickup},
    };
    return fields;
}

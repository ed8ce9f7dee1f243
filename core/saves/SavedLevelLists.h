#pragma once

#include "core/saves/SaveField.h"

#include <array>

class GameData;

// The progress record's opened-chest and rescued-children lists, levels One to Fifteen in order.
using SavedLevelLists = std::array<SaveList GameData::*, 15>;
const SavedLevelLists& SavedChestLists();
const SavedLevelLists& SavedKidsLists();

// The saved lists of a story level, by its scene number: scenes 2-6, 8-12 and 14-18 have one
// each; every other level has none (null).
const SaveList* SavedChestList(const GameData& data, int currentLevel);
const SaveList* SavedKidsList(const GameData& data, int currentLevel);
// The slot 0..14 of the level's lists, or -1 for a level that keeps none.
int LevelListSlot(int currentLevel);

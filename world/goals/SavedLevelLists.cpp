/*
 * Finds the saved list of chests or rescued children that belongs to a level number. LevelListSlot
 * turns the number into a position from 0 to 14, and both lookups use that position in their own
 * table of member pointers, so the two tables must keep the same level order.
 */
#include "world/goals/SavedLevelLists.h"

#include "core/saves/GameData.h"

#include <array>

namespace {
// Pointers to members name a field without needing a GameData object; the lookup applies them to
// the one it is given. Slot 0 is level one and slot 14 is level fifteen.
constexpr std::array<SaveList GameData::*, 15> kChests = {
    &GameData::levelOneChestsCollected,      &GameData::levelTwoChestsCollected,
    &GameData::levelThreeChestsCollected,    &GameData::levelFourChestsCollected,
    &GameData::levelFiveChestsCollected,     &GameData::levelSixChestsCollected,
    &GameData::levelSevenChestsCollected,    &GameData::levelEightChestsCollected,
    &GameData::levelNineChestsCollected,     &GameData::levelTenChestsCollected,
    &GameData::levelElevenChestsCollected,   &GameData::levelTwelveChestsCollected,
    &GameData::levelThirteenChestsCollected, &GameData::levelFourteenChestsCollected,
    &GameData::levelFifteenChestsCollected};
constexpr std::array<SaveList GameData::*, 15> kKids = {
    &GameData::levelOneKidsRescued,      &GameData::levelTwoKidsRescued,      &GameData::levelThreeKidsRescued,
    &GameData::levelFourKidsRescued,     &GameData::levelFiveKidsRescued,     &GameData::levelSixKidsRescued,
    &GameData::levelSevenKidsRescued,    &GameData::levelEightKidsRescued,    &GameData::levelNineKidsRescued,
    &GameData::levelTenKidsRescued,      &GameData::levelElevenKidsRescued,   &GameData::levelTwelveKidsRescued,
    &GameData::levelThirteenKidsRescued, &GameData::levelFourteenKidsRescued, &GameData::levelFifteenKidsRescued};
} // namespace

// Three blocks of five numbers are packed together: 2 to 6 give 0 to 4, 8 to 12 give 5 to 9, and
// 14 to 18 give 10 to 14. Numbers between or outside the blocks, such as 7 or 13, give -1.
int LevelListSlot(int currentLevel) {
    if (currentLevel >= 2 && currentLevel <= 6) return currentLevel - 2;
    if (currentLevel >= 8 && currentLevel <= 12) return currentLevel - 3;
    if (currentLevel >= 14 && currentLevel <= 18) return currentLevel - 4;
    return -1;
}

const SaveList* SavedChestList(const GameData& data, int currentLevel) {
    int slot = LevelListSlot(currentLevel);
    // The pointer leads into data itself, so it is valid only as long as that object lives. A
    // level without a slot gives null.
    return slot < 0 ? nullptr : &(data.*kChests[static_cast<std::size_t>(slot)]);
}

const SaveList* SavedKidsList(const GameData& data, int currentLevel) {
    int slot = LevelListSlot(currentLevel);
    return slot < 0 ? nullptr : &(data.*kKids[static_cast<std::size_t>(slot)]);
}

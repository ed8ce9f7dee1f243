/*
 * Finds the saved chest or kids list that belongs to a level number. LevelListSlot turns the
 * number into an index, and InSlot applies the member pointer at that index to the given record.
 * Both tables share this one index, so they must keep the same level order.
 */
#include "core/saves/SavedLevelLists.h"

#include "core/saves/GameData.h"

namespace {
// The position is the slot, so the order matters. The array has a fixed size of 15: leaving an
// entry out would still compile, shifting the later ones and ending in a null member pointer.
constexpr SavedLevelLists kChests = {&GameData::levelOneChestsCollected,      &GameData::levelTwoChestsCollected,
                                     &GameData::levelThreeChestsCollected,    &GameData::levelFourChestsCollected,
                                     &GameData::levelFiveChestsCollected,     &GameData::levelSixChestsCollected,
                                     &GameData::levelSevenChestsCollected,    &GameData::levelEightChestsCollected,
                                     &GameData::levelNineChestsCollected,     &GameData::levelTenChestsCollected,
                                     &GameData::levelElevenChestsCollected,   &GameData::levelTwelveChestsCollected,
                                     &GameData::levelThirteenChestsCollected, &GameData::levelFourteenChestsCollected,
                                     &GameData::levelFifteenChestsCollected};
constexpr SavedLevelLists kKids = {
    &GameData::levelOneKidsRescued,      &GameData::levelTwoKidsRescued,      &GameData::levelThreeKidsRescued,
    &GameData::levelFourKidsRescued,     &GameData::levelFiveKidsRescued,     &GameData::levelSixKidsRescued,
    &GameData::levelSevenKidsRescued,    &GameData::levelEightKidsRescued,    &GameData::levelNineKidsRescued,
    &GameData::levelTenKidsRescued,      &GameData::levelElevenKidsRescued,   &GameData::levelTwelveKidsRescued,
    &GameData::levelThirteenKidsRescued, &GameData::levelFourteenKidsRescued, &GameData::levelFifteenKidsRescued};

// The result points into data, so it is valid only while that record lives. The slot is tested
// before it becomes an index, since -1 cast to size_t would be far out of range.
const SaveList* InSlot(const GameData& data, const SavedLevelLists& lists, int currentLevel) {
    int slot = LevelListSlot(currentLevel);
    return slot < 0 ? nullptr : &(data.*lists[static_cast<std::size_t>(slot)]);
}
} // namespace

const SavedLevelLists& SavedChestLists() { return kChests; }
const SavedLevelLists& SavedKidsLists() { return kKids; }

int LevelListSlot(int currentLevel) {
    // Each later range subtracts one more because the numbers 7 and 13 have no list: 6 gives slot
    // 4, 8 gives 5, 12 gives 9, 14 gives 10 and 18 gives 14.
    if (currentLevel >= 2 && currentLevel <= 6) return currentLevel - 2;
    if (currentLevel >= 8 && currentLevel <= 12) return currentLevel - 3;
    if (currentLevel >= 14 && currentLevel <= 18) return currentLevel - 4;
    return -1;
}

const SaveList* SavedChestList(const GameData& data, int currentLevel) { return InSlot(data, kChests, currentLevel); }

const SaveList* SavedKidsList(const GameData& data, int currentLevel) { return InSlot(data, kKids, currentLevel); }

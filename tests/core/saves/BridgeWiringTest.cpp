/*
 * Checks that the two save records copy each value from the right place on their controllers. Each
 * test fills a controller's references with values chosen to tell them apart, builds the record
 * from the controller in one constructor call, and compares the record field by field. The helpers
 * of the fixture make the variables behind those references; whole numbers and floats are put into
 * their references directly. Both tests end by requiring an empty log, so a record built from a
 * fully wired controller must not report anything.
 */
#include "core/saves/ControlOptionsController.h"
#include "core/saves/ControlOptionsData.h"
#include "core/saves/GameData.h"
#include "core/saves/GameDataController.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

// Each record field takes the value of its own bridge reference: every reference gets a value no
// other one has, so a field wired to its neighbour's reference shows up at once.
namespace {
// Adds helpers to SaveWorld that make a named variable and set its value in one call. They return
// a pointer so that the result can be assigned straight to a reference's Variable, which keeps
// each reference and its value on one statement.
struct BridgeWiringTest : SaveWorld {
    // A flag can hold only two values, so the name does not help the comparison; what counts is
    // the order in which the callers hand out true and false.
    BoolVariable* Flag(const std::string& name, bool value) {
        auto* flag = Make<BoolVariable>(name);
        flag->Value = value;
        return flag;
    }
    StringVariable* Text(const std::string& name, const std::string& value) {
        auto* text = Make<StringVariable>(name);
        text->Value = value;
        return text;
    }
    // The entries are taken by value and moved into the variable. Value is written through as a
    // pointer here, unlike in the other helpers, so the variable must already have its list when
    // Make returns.
    ListVariable* List(const std::string& name, std::vector<std::string> entries) {
        auto* list = Make<ListVariable>(name);
        *list->Value = std::move(entries);
        return list;
    }
    // Takes an engine vector, while the record is later compared with a SavePosition, so the test
    // covers the conversion as well as the wiring.
    VectorVariable* Vector(const std::string& name, engine::Vector3 value) {
        auto* vector = Make<VectorVariable>(name);
        vector->Value = value;
        return vector;
    }
};
} // namespace

// The values follow one running count over the references in the order they are set: number n
// becomes 1000 + n for a whole number, n + 0.5 for a spawn coordinate, and a "-n" ending for a
// text. When a check fails, the wrong value therefore tells which reference it was read from. For
// example, 1007 in levelOneHardModeCleared would point to levelTwoHardModeCleared. Whoever adds a
// field should give it a value that is not used yet.
TEST_F(BridgeWiringTest, ProgressRecordFieldsComeFromTheirOwnReferences) {
    auto& bridge = Add<GameDataController>();
    // A whole number goes into the reference itself, with no variable behind it. The lists, texts
    // and flags below are set through Variable instead, so the record is built from both kinds of
    // reference.
    bridge.gameScoreRef = IntReference(1000);
    bridge.gemsCollectedRef = IntReference(1001);
    bridge.levelsClearedRef = IntReference(1002);
    bridge.enemiesKilledRef = IntReference(1003);
    // This list and the text after it take places 4 and 5 in the count, which is why the whole
    // numbers go from 1003 straight to 1006. The entry carries the name of its reference, so a
    // list read from elsewhere is recognised by its content.
    bridge.secretAreaLocationsRef.Variable = List("secretAreaLocationsRef", {"secretAreaLocationsRef-0"});
    bridge.weaponEquippedName.Variable = Text("weaponEquippedName", "weaponEquippedName-5");
    // Eighteen levels have a hard mode value, from 1006 to 1023. They are whole numbers and not
    // flags, so each level can have a value of its own.
    bridge.levelOneHardModeCleared = IntReference(1006);
    bridge.levelTwoHardModeCleared = IntReference(1007);
    bridge.levelThreeHardModeCleared = IntReference(1008);
    bridge.levelFourHardModeCleared = IntReference(1009);
    bridge.levelFiveHardModeCleared = IntReference(1010);
    bridge.levelSixHardModeCleared = IntReference(1011);
    bridge.levelSevenHardModeCleared = IntReference(1012);
    bridge.levelEightHardModeCleared = IntReference(1013);
    bridge.levelNineHardModeCleared = IntReference(1014);
    bridge.levelTenHardModeCleared = IntReference(1015);
    bridge.levelElevenHardModeCleared = IntReference(1016);
    bridge.levelTwelveHardModeCleared = IntReference(1017);
    bridge.levelThirteenHardModeCleared = IntReference(1018);
    bridge.levelFourteenHardModeCleared = IntReference(1019);
    bridge.levelFifteenHardModeCleared = IntReference(1020);
    bridge.levelSixteenHardModeCleared = IntReference(1021);
    bridge.levelSeventeenHardModeCleared = IntReference(1022);
    bridge.levelEighteenHardModeCleared = IntReference(1023);
    // Place 24 in the count, between 1023 and 1025. The text repeats the reference's name, so it
    // cannot be confused with the weapon's text.
    bridge.spawnPointFlagName.Variable = Text("spawnPointFlagName", "spawnPointFlagName-24");
    bridge.spawnPointLevel = IntReference(1025);
    // The coordinates have a fraction so that a trip through a whole number would show: 26.5 would
    // come back as 26. Halves are exact in binary, so they can be compared for equality.
    bridge.spawnPointX = FloatReference(26.5f);
    bridge.spawnPointY = FloatReference(27.5f);
    // The count goes on at 28 after the two coordinates. There are five challenge levels, each
    // with one time and three rewards.
    bridge.challengeModeLevelOneTime = IntReference(1028);
    bridge.challengeModeLevelTwoTime = IntReference(1029);
    bridge.challengeModeLevelThreeTime = IntReference(1030);
    bridge.challengeModeLevelFourTime = IntReference(1031);
    bridge.challengeModeLevelFiveTime = IntReference(1032);
    // Fifteen flags cannot all differ, so they alternate through the whole block, starting with
    // true. A field that reads the flag just before or after its own gets the opposite value and
    // fails.
    bridge.challengeModeLevelOneRewardOne.Variable = Flag("challengeModeLevelOneRewardOne", true);
    bridge.challengeModeLevelOneRewardTwo.Variable = Flag("challengeModeLevelOneRewardTwo", false);
    bridge.challengeModeLevelOneRewardThree.Variable = Flag("challengeModeLevelOneRewardThree", true);
    // The alternation runs on across levels: level one ends with true, so level two starts with
    // false. With three rewards per level, the same reward also differs between one level and the
    // next.
    bridge.challengeModeLevelTwoRewardOne.Variable = Flag("challengeModeLevelTwoRewardOne", false);
    bridge.challengeModeLevelTwoRewardTwo.Variable = Flag("challengeModeLevelTwoRewardTwo", true);
    bridge.challengeModeLevelTwoRewardThree.Variable = Flag("challengeModeLevelTwoRewardThree", false);
    bridge.challengeModeLevelThreeRewardOne.Variable = Flag("challengeModeLevelThreeRewardOne", true);
    bridge.challengeModeLevelThreeRewardTwo.Variable = Flag("challengeModeLevelThreeRewardTwo", false);
    bridge.challengeModeLevelThreeRewardThree.Variable = Flag("challengeModeLevelThreeRewardThree", true);
    bridge.challengeModeLevelFourRewardOne.Variable = Flag("challengeModeLevelFourRewardOne", false);
    bridge.challengeModeLevelFourRewardTwo.Variable = Flag("challengeModeLevelFourRewardTwo", true);
    bridge.challengeModeLevelFourRewardThree.Variable = Flag("challengeModeLevelFourRewardThree", false);
    bridge.challengeModeLevelFiveRewardOne.Variable = Flag("challengeModeLevelFiveRewardOne", true);
    bridge.challengeModeLevelFiveRewardTwo.Variable = Flag("challengeModeLevelFiveRewardTwo", false);
    bridge.challengeModeLevelFiveRewardThree.Variable = Flag("challengeModeLevelFiveRewardThree", true);
    // From here on the lists have one to four entries in a repeating cycle, and each entry is the
    // reference's name plus its position. Neighbouring lists therefore differ in length as well as
    // in content, and a list that lost or gained an entry fails too.
    bridge.levelOneChestsCollectedRef.Variable = List("levelOneChestsCollectedRef", {"levelOneChestsCollectedRef-0"});
    bridge.levelTwoChestsCollectedRef.Variable =
        List("levelTwoChestsCollectedRef", {"levelTwoChestsCollectedRef-0", "levelTwoChestsCollectedRef-1"});
    bridge.levelThreeChestsCollectedRef.Variable =
        List("levelThreeChestsCollectedRef",
             {"levelThreeChestsCollectedRef-0", "levelThreeChestsCollectedRef-1", "levelThreeChestsCollectedRef-2"});
    bridge.levelFourChestsCollectedRef.Variable =
        List("levelFourChestsCollectedRef", {"levelFourChestsCollectedRef-0", "levelFourChestsCollectedRef-1",
                                             "levelFourChestsCollectedRef-2", "levelFourChestsCollectedRef-3"});
    // The cycle starts again with one entry. This list is as long as that of level one, but the
    // name inside the entry still tells them apart.
    bridge.levelFiveChestsCollectedRef.Variable =
        List("levelFiveChestsCollectedRef", {"levelFiveChestsCollectedRef-0"});
    bridge.levelSixChestsCollectedRef.Variable =
        List("levelSixChestsCollectedRef", {"levelSixChestsCollectedRef-0", "levelSixChestsCollectedRef-1"});
    bridge.levelSevenChestsCollectedRef.Variable =
        List("levelSevenChestsCollectedRef",
             {"levelSevenChestsCollectedRef-0", "levelSevenChestsCollectedRef-1", "levelSevenChestsCollectedRef-2"});
    bridge.levelEightChestsCollectedRef.Variable =
        List("levelEightChestsCollectedRef", {"levelEightChestsCollectedRef-0", "levelEightChestsCollectedRef-1",
                                              "levelEightChestsCollectedRef-2", "levelEightChestsCollectedRef-3"});
    bridge.levelNineChestsCollectedRef.Variable =
        List("levelNineChestsCollectedRef", {"levelNineChestsCollectedRef-0"});
    bridge.levelTenChestsCollectedRef.Variable =
        List("levelTenChestsCollectedRef", {"levelTenChestsCollectedRef-0", "levelTenChestsCollectedRef-1"});
    bridge.levelElevenChestsCollectedRef.Variable =
        List("levelElevenChestsCollectedRef",
             {"levelElevenChestsCollectedRef-0", "levelElevenChestsCollectedRef-1", "levelElevenChestsCollectedRef-2"});
    bridge.levelTwelveChestsCollectedRef.Variable =
        List("levelTwelveChestsCollectedRef", {"levelTwelveChestsCollectedRef-0", "levelTwelveChestsCollectedRef-1",
                                               "levelTwelveChestsCollectedRef-2", "levelTwelveChestsCollectedRef-3"});
    bridge.levelThirteenChestsCollectedRef.Variable =
        List("levelThirteenChestsCollectedRef", {"levelThirteenChestsCollectedRef-0"});
    bridge.levelFourteenChestsCollectedRef.Variable = List(
        "levelFourteenChestsCollectedRef", {"levelFourteenChestsCollectedRef-0", "levelFourteenChestsCollectedRef-1"});
    // Chest lists exist for fifteen levels, fewer than the eighteen with a hard mode value. This
    // last one has three entries.
    bridge.levelFifteenChestsCollectedRef.Variable =
        List("levelFifteenChestsCollectedRef", {"levelFifteenChestsCollectedRef-0", "levelFifteenChestsCollectedRef-1",
                                                "levelFifteenChestsCollectedRef-2"});
    // The cycle does not restart for the kids: the last chest list had three entries, so this one
    // has four. As a result, the chest list and the kids list of the same level never have the
    // same length; level one has 1 and 4, level two has 2 and 1. Mixing up the two groups
    // therefore shows in the length too.
    bridge.levelOneKidsRescuedRef.Variable =
        List("levelOneKidsRescuedRef", {"levelOneKidsRescuedRef-0", "levelOneKidsRescuedRef-1",
                                        "levelOneKidsRescuedRef-2", "levelOneKidsRescuedRef-3"});
    // After four entries the cycle is back at one.
    bridge.levelTwoKidsRescuedRef.Variable = List("levelTwoKidsRescuedRef", {"levelTwoKidsRescuedRef-0"});
    bridge.levelThreeKidsRescuedRef.Variable =
        List("levelThreeKidsRescuedRef", {"levelThreeKidsRescuedRef-0", "levelThreeKidsRescuedRef-1"});
    bridge.levelFourKidsRescuedRef.Variable =
        List("levelFourKidsRescuedRef",
             {"levelFourKidsRescuedRef-0", "levelFourKidsRescuedRef-1", "levelFourKidsRescuedRef-2"});
    bridge.levelFiveKidsRescuedRef.Variable =
        List("levelFiveKidsRescuedRef", {"levelFiveKidsRescuedRef-0", "levelFiveKidsRescuedRef-1",
                                         "levelFiveKidsRescuedRef-2", "levelFiveKidsRescuedRef-3"});
    bridge.levelSixKidsRescuedRef.Variable = List("levelSixKidsRescuedRef", {"levelSixKidsRescuedRef-0"});
    bridge.levelSevenKidsRescuedRef.Variable =
        List("levelSevenKidsRescuedRef", {"levelSevenKidsRescuedRef-0", "levelSevenKidsRescuedRef-1"});
    bridge.levelEightKidsRescuedRef.Variable =
        List("levelEightKidsRescuedRef",
             {"levelEightKidsRescuedRef-0", "levelEightKidsRescuedRef-1", "levelEightKidsRescuedRef-2"});
    bridge.levelNineKidsRescuedRef.Variable =
        List("levelNineKidsRescuedRef", {"levelNineKidsRescuedRef-0", "levelNineKidsRescuedRef-1",
                                         "levelNineKidsRescuedRef-2", "levelNineKidsRescuedRef-3"});
    bridge.levelTenKidsRescuedRef.Variable = List("levelTenKidsRescuedRef", {"levelTenKidsRescuedRef-0"});
    bridge.levelElevenKidsRescuedRef.Variable =
        List("levelElevenKidsRescuedRef", {"levelElevenKidsRescuedRef-0", "levelElevenKidsRescuedRef-1"});
    bridge.levelTwelveKidsRescuedRef.Variable =
        List("levelTwelveKidsRescuedRef",
             {"levelTwelveKidsRescuedRef-0", "levelTwelveKidsRescuedRef-1", "levelTwelveKidsRescuedRef-2"});
    bridge.levelThirteenKidsRescuedRef.Variable =
        List("levelThirteenKidsRescuedRef", {"levelThirteenKidsRescuedRef-0", "levelThirteenKidsRescuedRef-1",
                                             "levelThirteenKidsRescuedRef-2", "levelThirteenKidsRescuedRef-3"});
    bridge.levelFourteenKidsRescuedRef.Variable =
        List("levelFourteenKidsRescuedRef", {"levelFourteenKidsRescuedRef-0"});
    // Last of the kids lists, with two entries, against three in the chest list of the same level.
    bridge.levelFifteenKidsRescuedRef.Variable =
        List("levelFifteenKidsRescuedRef", {"levelFifteenKidsRescuedRef-0", "levelFifteenKidsRescuedRef-1"});
    // A plain float on the controller, not a reference. 77.25 is exact in binary, so the check
    // below can ask for equality.
    bridge.totalTimePlayed = 77.25f;
    // The constructor reads the controller here, so everything above must be set before this line.
    // A reference assigned later would not be part of this check.
    GameData record(bridge);
    // The checks follow the order of the assignments above, which makes it easy to see whether a
    // field was left out. They use EXPECT, not ASSERT, so one run shows every field that is wired
    // wrongly.
    EXPECT_EQ(record.gameScore, 1000);
    EXPECT_EQ(record.gemsCollected, 1001);
    EXPECT_EQ(record.levelsCleared, 1002);
    EXPECT_EQ(record.enemiesKilled, 1003);
    // The record has its own list type, so the expected value is built as a SaveList. The
    // comparison covers the number of entries, their text and their order.
    EXPECT_EQ(record.secretAreaLocations, (SaveList{"secretAreaLocationsRef-0"}));
    // Texts are compared as SaveText for the same reason: the record does not hold the variable's
    // own string type.
    EXPECT_EQ(record.weaponEquippedName, SaveText("weaponEquippedName-5"));
    EXPECT_EQ(record.levelOneHardModeCleared, 1006);
    EXPECT_EQ(record.levelTwoHardModeCleared, 1007);
    EXPECT_EQ(record.levelThreeHardModeCleared, 1008);
    EXPECT_EQ(record.levelFourHardModeCleared, 1009);
    EXPECT_EQ(record.levelFiveHardModeCleared, 1010);
    EXPECT_EQ(record.levelSixHardModeCleared, 1011);
    EXPECT_EQ(record.levelSevenHardModeCleared, 1012);
    EXPECT_EQ(record.levelEightHardModeCleared, 1013);
    EXPECT_EQ(record.levelNineHardModeCleared, 1014);
    EXPECT_EQ(record.levelTenHardModeCleared, 1015);
    EXPECT_EQ(record.levelElevenHardModeCleared, 1016);
    EXPECT_EQ(record.levelTwelveHardModeCleared, 1017);
    EXPECT_EQ(record.levelThirteenHardModeCleared, 1018);
    EXPECT_EQ(record.levelFourteenHardModeCleared, 1019);
    EXPECT_EQ(record.levelFifteenHardModeCleared, 1020);
    EXPECT_EQ(record.levelSixteenHardModeCleared, 1021);
    EXPECT_EQ(record.levelSeventeenHardModeCleared, 1022);
    EXPECT_EQ(record.levelEighteenHardModeCleared, 1023);
    EXPECT_EQ(record.spawnPointFlagName, SaveText("spawnPointFlagName-24"));
    EXPECT_EQ(record.spawnPointLevel, 1025);
    // Compared without a tolerance: the value must arrive unchanged, not just nearly so.
    EXPECT_EQ(record.spawnPointX, 26.5f);
    EXPECT_EQ(record.spawnPointY, 27.5f);
    EXPECT_EQ(record.challengeModeLevelOneTime, 1028);
    EXPECT_EQ(record.challengeModeLevelTwoTime, 1029);
    EXPECT_EQ(record.challengeModeLevelThreeTime, 1030);
    EXPECT_EQ(record.challengeModeLevelFourTime, 1031);
    EXPECT_EQ(record.challengeModeLevelFiveTime, 1032);
    // The expected flags repeat the alternating pattern. If two neighbouring fields were swapped,
    // both of their checks would fail.
    EXPECT_EQ(record.challengeModeLevelOneRewardOne, true);
    EXPECT_EQ(record.challengeModeLevelOneRewardTwo, false);
    EXPECT_EQ(record.challengeModeLevelOneRewardThree, true);
    EXPECT_EQ(record.challengeModeLevelTwoRewardOne, false);
    EXPECT_EQ(record.challengeModeLevelTwoRewardTwo, true);
    EXPECT_EQ(record.challengeModeLevelTwoRewardThree, false);
    EXPECT_EQ(record.challengeModeLevelThreeRewardOne, true);
    EXPECT_EQ(record.challengeModeLevelThreeRewardTwo, false);
    EXPECT_EQ(record.challengeModeLevelThreeRewardThree, true);
    EXPECT_EQ(record.challengeModeLevelFourRewardOne, false);
    EXPECT_EQ(record.challengeModeLevelFourRewardTwo, true);
    EXPECT_EQ(record.challengeModeLevelFourRewardThree, false);
    EXPECT_EQ(record.challengeModeLevelFiveRewardOne, true);
    EXPECT_EQ(record.challengeModeLevelFiveRewardTwo, false);
    EXPECT_EQ(record.challengeModeLevelFiveRewardThree, true);
    // The record's list fields drop the "Ref" of the controller's names, but the entries keep it
    // because they were made from the reference names.
    EXPECT_EQ(record.levelOneChestsCollected, (SaveList{"levelOneChestsCollectedRef-0"}));
    EXPECT_EQ(record.levelTwoChestsCollected,
              (SaveList{"levelTwoChestsCollectedRef-0", "levelTwoChestsCollectedRef-1"}));
    EXPECT_EQ(record.levelThreeChestsCollected,
              (SaveList{"levelThreeChestsCollectedRef-0", "levelThreeChestsCollectedRef-1",
                        "levelThreeChestsCollectedRef-2"}));
    // The longest length in the cycle: four entries, which must all arrive and in the order they
    // were given.
    EXPECT_EQ(record.levelFourChestsCollected,
              (SaveList{"levelFourChestsCollectedRef-0", "levelFourChestsCollectedRef-1",
                        "levelFourChestsCollectedRef-2", "levelFourChestsCollectedRef-3"}));
    EXPECT_EQ(record.levelFiveChestsCollected, (SaveList{"levelFiveChestsCollectedRef-0"}));
    EXPECT_EQ(record.levelSixChestsCollected,
              (SaveList{"levelSixChestsCollectedRef-0", "levelSixChestsCollectedRef-1"}));
    EXPECT_EQ(record.levelSevenChestsCollected,
              (SaveList{"levelSevenChestsCollectedRef-0", "levelSevenChestsCollectedRef-1",
                        "levelSevenChestsCollectedRef-2"}));
    EXPECT_EQ(record.levelEightChestsCollected,
              (SaveList{"levelEightChestsCollectedRef-0", "levelEightChestsCollectedRef-1",
                        "levelEightChestsCollectedRef-2", "levelEightChestsCollectedRef-3"}));
    EXPECT_EQ(record.levelNineChestsCollected, (SaveList{"levelNineChestsCollectedRef-0"}));
    EXPECT_EQ(record.levelTenChestsCollected,
              (SaveList{"levelTenChestsCollectedRef-0", "levelTenChestsCollectedRef-1"}));
    EXPECT_EQ(record.levelElevenChestsCollected,
              (SaveList{"levelElevenChestsCollectedRef-0", "levelElevenChestsCollectedRef-1",
                        "levelElevenChestsCollectedRef-2"}));
    EXPECT_EQ(record.levelTwelveChestsCollected,
              (SaveList{"levelTwelveChestsCollectedRef-0", "levelTwelveChestsCollectedRef-1",
                        "levelTwelveChestsCollectedRef-2", "levelTwelveChestsCollectedRef-3"}));
    EXPECT_EQ(record.levelThirteenChestsCollected, (SaveList{"levelThirteenChestsCollectedRef-0"}));
    EXPECT_EQ(record.levelFourteenChestsCollected,
              (SaveList{"levelFourteenChestsCollectedRef-0", "levelFourteenChestsCollectedRef-1"}));
    EXPECT_EQ(record.levelFifteenChestsCollected,
              (SaveList{"levelFifteenChestsCollectedRef-0", "levelFifteenChestsCollectedRef-1",
                        "levelFifteenChestsCollectedRef-2"}));
    // First of the kids lists. Had it been wired to the chests of level one, it would hold one
    // entry instead of four.
    EXPECT_EQ(record.levelOneKidsRescued, (SaveList{"levelOneKidsRescuedRef-0", "levelOneKidsRescuedRef-1",
                                                    "levelOneKidsRescuedRef-2", "levelOneKidsRescuedRef-3"}));
    EXPECT_EQ(record.levelTwoKidsRescued, (SaveList{"levelTwoKidsRescuedRef-0"}));
    EXPECT_EQ(record.levelThreeKidsRescued, (SaveList{"levelThreeKidsRescuedRef-0", "levelThreeKidsRescuedRef-1"}));
    EXPECT_EQ(record.levelFourKidsRescued,
              (SaveList{"levelFourKidsRescuedRef-0", "levelFourKidsRescuedRef-1", "levelFourKidsRescuedRef-2"}));
    EXPECT_EQ(record.levelFiveKidsRescued, (SaveList{"levelFiveKidsRescuedRef-0", "levelFiveKidsRescuedRef-1",
                                                     "levelFiveKidsRescuedRef-2", "levelFiveKidsRescuedRef-3"}));
    EXPECT_EQ(record.levelSixKidsRescued, (SaveList{"levelSixKidsRescuedRef-0"}));
    EXPECT_EQ(record.levelSevenKidsRescued, (SaveList{"levelSevenKidsRescuedRef-0", "levelSevenKidsRescuedRef-1"}));
    EXPECT_EQ(record.levelEightKidsRescued,
              (SaveList{"levelEightKidsRescuedRef-0", "levelEightKidsRescuedRef-1", "levelEightKidsRescuedRef-2"}));
    EXPECT_EQ(record.levelNineKidsRescued, (SaveList{"levelNineKidsRescuedRef-0", "levelNineKidsRescuedRef-1",
                                                     "levelNineKidsRescuedRef-2", "levelNineKidsRescuedRef-3"}));
    EXPECT_EQ(record.levelTenKidsRescued, (SaveList{"levelTenKidsRescuedRef-0"}));
    EXPECT_EQ(record.levelElevenKidsRescued, (SaveList{"levelElevenKidsRescuedRef-0", "levelElevenKidsRescuedRef-1"}));
    EXPECT_EQ(record.levelTwelveKidsRescued,
              (SaveList{"levelTwelveKidsRescuedRef-0", "levelTwelveKidsRescuedRef-1", "levelTwelveKidsRescuedRef-2"}));
    EXPECT_EQ(record.levelThirteenKidsRescued,
              (SaveList{"levelThirteenKidsRescuedRef-0", "levelThirteenKidsRescuedRef-1",
                        "levelThirteenKidsRescuedRef-2", "levelThirteenKidsRescuedRef-3"}));
    EXPECT_EQ(record.levelFourteenKidsRescued, (SaveList{"levelFourteenKidsRescuedRef-0"}));
    EXPECT_EQ(record.levelFifteenKidsRescued,
              (SaveList{"levelFifteenKidsRescuedRef-0", "levelFifteenKidsRescuedRef-1"}));
    // The names differ between the two sides: totalTimePlayed on the controller becomes
    // totalPlayTime in the record.
    EXPECT_EQ(record.totalPlayTime, 77.25f);
    // Building the record must log nothing at all. This also catches a message from a field whose
    // value came out right.
    EXPECT_TRUE(world.log().captured().empty());
}

// Does the same for the control options, where the values are two texts, eleven positions and
// eight scales. Several names differ between the controller and the record, for example
// swapWeaponPositionRef and swapWeaponButtonPosition, so matching names alone do not prove the
// wiring.
TEST_F(BridgeWiringTest, ControlRecordFieldsComeFromTheirOwnReferences) {
    auto& bridge = Add<ControlOptionsController>();
    // The two texts are plausible settings and not the reference names used in the other test.
    // They differ from each other, which is enough to notice a swap.
    bridge.controlsTypeRef.Variable = Text("controls", "mobile");
    bridge.joystickTypeRef.Variable = Text("joystick", "dpad");
    // The positions are numbered from 0: x is the number itself, y has the same whole part with a
    // half added, negative from number 1 on, and z alternates between 0 and 1. Number 3, for
    // example, is (3, -3.5, 1). Within a position x and y always differ, so swapped coordinates
    // fail as well as swapped references.
    bridge.fixedJoystickPositionRef.Variable = Vector("fixedJoystickPositionRef", {0.0f, 0.5f, 0.0f});
    // First position with z at 1. A conversion that dropped z or set it to zero would pass for the
    // one before but fail here.
    bridge.jumpButtonPositionRef.Variable = Vector("jumpButtonPositionRef", {1.0f, -1.5f, 1.0f});
    bridge.attackButtonPositionRef.Variable = Vector("attackButtonPositionRef", {2.0f, -2.5f, 0.0f});
    bridge.dashButtonPositionRef.Variable = Vector("dashButtonPositionRef", {3.0f, -3.5f, 1.0f});
    bridge.swapWeaponPositionRef.Variable = Vector("swapWeaponPositionRef", {4.0f, -4.5f, 0.0f});
    bridge.skipTextPositionRef.Variable = Vector("skipTextPositionRef", {5.0f, -5.5f, 1.0f});
    bridge.switchPositionRef.Variable = Vector("switchPositionRef", {6.0f, -6.5f, 0.0f});
    // The four d-pad directions have consecutive numbers from 7 to 10, so a mix-up between
    // directions changes both x and y.
    bridge.dPadUpPositionRef.Variable = Vector("dPadUpPositionRef", {7.0f, -7.5f, 1.0f});
    bridge.dPadDownPositionRef.Variable = Vector("dPadDownPositionRef", {8.0f, -8.5f, 0.0f});
    bridge.dPadLeftPositionRef.Variable = Vector("dPadLeftPositionRef", {9.0f, -9.5f, 1.0f});
    bridge.dPadRightPositionRef.Variable = Vector("dPadRightPositionRef", {10.0f, -10.5f, 0.0f});
    // The scales rise in steps of 0.1 from 0.15 to 0.85, so no two are equal. Only the left and
    // right d-pad buttons appear among them; up and down have a position but no scale here.
    bridge.dPadLeftScaleRef = FloatReference(0.15f);
    bridge.dPadRightScaleRef = FloatReference(0.25f);
    bridge.attackButtonScaleRef = FloatReference(0.35f);
    bridge.jumpButtonScaleRef = FloatReference(0.45f);
    bridge.dashButtonScaleRef = FloatReference(0.55f);
    bridge.swapWeaponButtonScaleRef = FloatReference(0.65f);
    bridge.skipTextButtonScaleRef = FloatReference(0.75f);
    bridge.switchButtonScaleRef = FloatReference(0.85f);
    // As with the progress record, the values are read during construction, so the controller has
    // to be complete by now.
    ControlOptionsData record(bridge);
    EXPECT_EQ(record.controlsType, SaveText("mobile"));
    EXPECT_EQ(record.joystickType, SaveText("dpad"));
    // Positions are compared as SavePosition, the record's own type, with all three coordinates.
    EXPECT_EQ(record.fixedJoystickPosition, (SavePosition{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(record.jumpButtonPosition, (SavePosition{1.0f, -1.5f, 1.0f}));
    EXPECT_EQ(record.attackButtonPosition, (SavePosition{2.0f, -2.5f, 0.0f}));
    EXPECT_EQ(record.dashButtonPosition, (SavePosition{3.0f, -3.5f, 1.0f}));
    // Here the names part: the controller's swapWeaponPositionRef fills swapWeaponButtonPosition.
    // The skip text, switch and d-pad positions also gain the word "Button" in the record.
    EXPECT_EQ(record.swapWeaponButtonPosition, (SavePosition{4.0f, -4.5f, 0.0f}));
    EXPECT_EQ(record.skipTextButtonPosition, (SavePosition{5.0f, -5.5f, 1.0f}));
    EXPECT_EQ(record.switchButtonPosition, (SavePosition{6.0f, -6.5f, 0.0f}));
    EXPECT_EQ(record.dPadUpButtonPosition, (SavePosition{7.0f, -7.5f, 1.0f}));
    EXPECT_EQ(record.dPadDownButtonPosition, (SavePosition{8.0f, -8.5f, 0.0f}));
    EXPECT_EQ(record.dPadLeftButtonPosition, (SavePosition{9.0f, -9.5f, 1.0f}));
    EXPECT_EQ(record.dPadRightButtonPosition, (SavePosition{10.0f, -10.5f, 0.0f}));
    // 0.15 has no exact binary form, yet equality works because both sides start from the same
    // float literal and the value is only passed along. Any arithmetic on the way could break this
    // check.
    EXPECT_EQ(record.dPadLeftScale, 0.15f);
    EXPECT_EQ(record.dPadRightScale, 0.25f);
    // The record fields are checked in the order the scales were set, so the expected values keep
    // rising by 0.1.
    EXPECT_EQ(record.attackButtonScale, 0.35f);
    EXPECT_EQ(record.jumpButtonScale, 0.45f);
    EXPECT_EQ(record.dashButtonScale, 0.55f);
    EXPECT_EQ(record.swapWeaponButtonScale, 0.65f);
    EXPECT_EQ(record.skipTextButtonScale, 0.75f);
    EXPECT_EQ(record.switchButtonScale, 0.85f);
    // Every reference the test knows of is set, so the record has no reason to log anything.
    EXPECT_TRUE(world.log().captured().empty());
}

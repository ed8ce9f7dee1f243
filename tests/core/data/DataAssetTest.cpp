/*
 * Checks the game's data assets in two ways: objects built directly in code must have the expected
 * default values, and assets loaded from content files must have the right type, values and links.
 * Loading goes through the fixture's helper, which records an error or a wrong type as a test
 * failure and hands back a typed pointer. Tables of pointers to members let one loop visit dozens
 * of fields, applied to a fresh object, a shipped one or both. Links are compared by address,
 * because two fields pointing at one value asset would share its state.
 */
#include "core/data/AudioDataSO.h"
#include "core/data/ControlsDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/MenuDataSO.h"
#include "core/data/MobileControlsDataSO.h"
#include "core/data/RewardAdDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/shop/ShopItemDataSO.h"
#include "core/shop/ShopItemVariable.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// GoogleTest builds a new fixture for each test, so each starts with its own world and its own
// loaded assets; a change made to an asset in one test does not reach the next.
struct DataAssetTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};

    // Loads an asset by path and casts it to T. Both checks are EXPECTs, so a failure is recorded
    // with the path but the helper still returns, possibly with null. Callers that go on to read
    // the asset therefore need an ASSERT on the result first.
    template <class T> T* Load(const std::string& path) {
        std::string error;
        engine::Asset* asset = world.runtime().assets.Load(path, nullptr, error);
        EXPECT_EQ(error, "") << path;
        // The cast gives null both for a failed load and for an asset of another type. In the
        // second case the error text above is empty, which tells the two apart in the test output.
        auto* typed = dynamic_cast<T*>(asset);
        EXPECT_NE(typed, nullptr) << path;
        return typed;
    }
};

// Pointers to members name fields without an object; data->*kIntLinks[i] later picks the field out
// of a loaded asset. Failure messages give the position counted from zero, so "int #11" is
// LevelOneHardModeCleared. A new link is checked only once it is added here, and inserting it in
// the middle shifts the numbers after it.
const std::vector<IntVariable* GameManagerDataSO::*> kIntLinks = {&GameManagerDataSO::EnemiesKilled,
                                                                  &GameManagerDataSO::GameScore,
                                                                  &GameManagerDataSO::FinalGameScore,
                                                                  &GameManagerDataSO::WorldsCleared,
                                                                  &GameManagerDataSO::LevelsCleared,
                                                                  &GameManagerDataSO::CoinsCollected,
                                                                  &GameManagerDataSO::GemsCollected,
                                                                  &GameManagerDataSO::GreenGemsCollected,
                                                                  &GameManagerDataSO::BlueGemsCollected,
                                                                  &GameManagerDataSO::PurpleGemsCollected,
                                                                  &GameManagerDataSO::VialsBroken,
                                                                  &GameManagerDataSO::LevelOneHardModeCleared,
                                                                  &GameManagerDataSO::LevelTwoHardModeCleared,
                                                                  &GameManagerDataSO::LevelThreeHardModeCleared,
                                                                  &GameManagerDataSO::LevelFourHardModeCleared,
                                                                  &GameManagerDataSO::LevelFiveHardModeCleared,
                                                                  &GameManagerDataSO::LevelSixHardModeCleared,
                                                                  &GameManagerDataSO::LevelSevenHardModeCleared,
                                                                  &GameManagerDataSO::LevelEightHardModeCleared,
                                                                  &GameManagerDataSO::LevelNineHardModeCleared,
                                                                  &GameManagerDataSO::LevelTenHardModeCleared,
                                                                  &GameManagerDataSO::LevelElevenHardModeCleared,
                                                                  &GameManagerDataSO::LevelTwelveHardModeCleared,
                                                                  &GameManagerDataSO::LevelThirteenHardModeCleared,
                                                                  &GameManagerDataSO::LevelFourteenHardModeCleared,
                                                                  &GameManagerDataSO::LevelFifteenHardModeCleared,
                                                                  &GameManagerDataSO::LevelSixteenHardModeCleared,
                                                                  &GameManagerDataSO::LevelSeventeenHardModeCleared,
                                                                  &GameManagerDataSO::LevelEighteenHardModeCleared,
                                                                  &GameManagerDataSO::ChallengeModeLevelOneTime,
                                                                  &GameManagerDataSO::ChallengeModeLevelTwoTime,
                                                                  &GameManagerDataSO::ChallengeModeLevelThreeTime,
                                                                  &GameManagerDataSO::ChallengeModeLevelFourTime,
                                                                  &GameManagerDataSO::ChallengeModeLevelFiveTime};
// A separate table is needed because a pointer to member carries the field's type. Position 0 is
// SecretAreaLocations, 1 to 15 are the chest lists and 16 to 30 the kids lists, so "list #17" is
// LevelTwoKidsRescued.
const std::vector<ListVariable* GameManagerDataSO::*> kListLinks = {
    &GameManagerDataSO::SecretAreaLocations,          &GameManagerDataSO::LevelOneChestsCollected,
    &GameManagerDataSO::LevelTwoChestsCollected,      &GameManagerDataSO::LevelThreeChestsCollected,
    &GameManagerDataSO::LevelFourChestsCollected,     &GameManagerDataSO::LevelFiveChestsCollected,
    &GameManagerDataSO::LevelSixChestsCollected,      &GameManagerDataSO::LevelSevenChestsCollected,
    &GameManagerDataSO::LevelEightChestsCollected,    &GameManagerDataSO::LevelNineChestsCollected,
    &GameManagerDataSO::LevelTenChestsCollected,      &GameManagerDataSO::LevelElevenChestsCollected,
    &GameManagerDataSO::LevelTwelveChestsCollected,   &GameManagerDataSO::LevelThirteenChestsCollected,
    &GameManagerDataSO::LevelFourteenChestsCollected, &GameManagerDataSO::LevelFifteenChestsCollected,
    &GameManagerDataSO::LevelOneKidsRescued,          &GameManagerDataSO::LevelTwoKidsRescued,
    &GameManagerDataSO::LevelThreeKidsRescued,        &GameManagerDataSO::LevelFourKidsRescued,
    &GameManagerDataSO::LevelFiveKidsRescued,         &GameManagerDataSO::LevelSixKidsRescued,
    &GameManagerDataSO::LevelSevenKidsRescued,        &GameManagerDataSO::LevelEightKidsRescued,
    &GameManagerDataSO::LevelNineKidsRescued,         &GameManagerDataSO::LevelTenKidsRescued,
    &GameManagerDataSO::LevelElevenKidsRescued,       &GameManagerDataSO::LevelTwelveKidsRescued,
    &GameManagerDataSO::LevelThirteenKidsRescued,     &GameManagerDataSO::LevelFourteenKidsRescued,
    &GameManagerDataSO::LevelFifteenKidsRescued};
// Three rewards for each of five levels, in level order: level n, reward r sits at 3 * (n - 1) +
// (r - 1). "bool #7" is thus level three, reward two.
const std::vector<BoolVariable* GameManagerDataSO::*> kBoolLinks = {
    &GameManagerDataSO::ChallengeModeLevelOneRewardOne,     &GameManagerDataSO::ChallengeModeLevelOneRewardTwo,
    &GameManagerDataSO::ChallengeModeLevelOneRewardThree,   &GameManagerDataSO::ChallengeModeLevelTwoRewardOne,
    &GameManagerDataSO::ChallengeModeLevelTwoRewardTwo,     &GameManagerDataSO::ChallengeModeLevelTwoRewardThree,
    &GameManagerDataSO::ChallengeModeLevelThreeRewardOne,   &GameManagerDataSO::ChallengeModeLevelThreeRewardTwo,
    &GameManagerDataSO::ChallengeModeLevelThreeRewardThree, &GameManagerDataSO::ChallengeModeLevelFourRewardOne,
    &GameManagerDataSO::ChallengeModeLevelFourRewardTwo,    &GameManagerDataSO::ChallengeModeLevelFourRewardThree,
    &GameManagerDataSO::ChallengeModeLevelFiveRewardOne,    &GameManagerDataSO::ChallengeModeLevelFiveRewardTwo,
    &GameManagerDataSO::ChallengeModeLevelFiveRewardThree};

// Compares component by component, so a failure shows which axis is off. The failure is reported
// at these lines rather than at the caller's, which is why the caller passes a name to print.
// Equality is exact, with no tolerance.
void ExpectVector(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.z, expected.z) << what;
}
} // namespace

// The object is built directly, with no file read, so these numbers come from the class itself.
// They are also what a shipped asset falls back on for a field its file leaves out; the test below
// reads two of them again after a load.
TEST_F(DataAssetTest, FreshGameManagerDataHasTheBuildDefaults) {
    GameManagerDataSO data;
    EXPECT_EQ(data.CurrentWorld, 1);
    EXPECT_EQ(data.CurrentLevel, 1);
    EXPECT_EQ(data.MaxLevels, 1);
    EXPECT_EQ(data.CameraZoomLevelOne, 90);
    EXPECT_EQ(data.CameraZoomLevelTwo, 100);
    EXPECT_EQ(data.CameraZoomLevelThree, 110);
    EXPECT_EQ(data.ObjectOcclusionDistance, 300);
    EXPECT_EQ(data.EnemyOcclusionDistance, 400);
    EXPECT_TRUE(data.OccludeObjects);
    EXPECT_TRUE(data.OccludeEnemies);
    EXPECT_EQ(data.CameraSpeed, 8.0f);
    EXPECT_EQ(data.ReturnCameraSpeed, 20.0f);
    EXPECT_TRUE(data.BulletLighting);
    EXPECT_EQ(data.TargetFPS, 200);
    EXPECT_FALSE(data.DemoMode);
    EXPECT_FALSE(data.ShowStartupMessage);
    EXPECT_TRUE(data.SpawnPointObjectsActive.empty());
    ExpectVector(data.SpawnPoint, {0, 0, 0}, "SpawnPoint");
}

// Every link of the shipped asset must resolve, and to its own value asset: two families sharing
// one list by a copy-paste slip would merge the progress of two levels.
TEST_F(DataAssetTest, ShippedGameManagerDataLinksEveryValueAssetOnce) {
    auto* data = Load<GameManagerDataSO>("data/GameManagerData.json");
    ASSERT_NE(data, nullptr);
    // Holds untyped addresses so that int, list, bool and single links can share one set; a link
    // repeated across two tables of the same type, or within one, is found in the same way.
    std::set<const void*> seen;
    // insert().second is false when the address is already in the set. A null link fails the first
    // check, and a second null fails the other one too, since the set already holds null by then.
    auto check = [&](const void* link, std::size_t index, const char* family) {
        EXPECT_NE(link, nullptr) << family << " #" << index;
        EXPECT_TRUE(seen.insert(link).second) << family << " #" << index << " shares its asset";
    };
    // Indexing binds tighter than ->*, so this reads the table entry first and then follows it
    // into the asset. The loop uses EXPECTs, so one run lists each bad link instead of stopping at
    // the first.
    for (std::size_t i = 0; i < kIntLinks.size(); ++i) check(data->*kIntLinks[i], i, "int");
    for (std::size_t i = 0; i < kListLinks.size(); ++i) check(data->*kListLinks[i], i, "list");
    for (std::size_t i = 0; i < kBoolLinks.size(); ++i) check(data->*kBoolLinks[i], i, "bool");
    // These links have types of their own and no table, so they are passed one by one with index
    // 0; the name in the message identifies them.
    check(data->DifficultySetting, 0, "DifficultySetting");
    check(data->SavedEquippedWeapon, 0, "SavedEquippedWeapon");
    check(data->LevelData, 0, "LevelData");
    // The asset keeps the defaults where the content sets nothing.
    EXPECT_EQ(data->CameraZoomLevelTwo, 100);
    EXPECT_EQ(data->TargetFPS, 200);
}

// Loading a path directly must give the same object that the manager asset reached through its
// link. Otherwise code writing through one and code reading through the other would see different
// state.
TEST_F(DataAssetTest, SharedAssetsAreOneLiveInstance) {
    auto* data = Load<GameManagerDataSO>("data/GameManagerData.json");
    auto* difficulty = Load<StringVariable>("values/options/GameDifficulty.json");
    auto* level = Load<LevelDataSO>("data/LevelData.json");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->DifficultySetting, difficulty);
    EXPECT_EQ(data->LevelData, level);
    // Written through the link and read back through the direct pointer. A size of exactly 1 also
    // means that the list was empty as loaded, so a key added to the shipped file would break this
    // check.
    data->LevelData->KeysCollected.push_back("Green");
    EXPECT_EQ(level->KeysCollected.size(), 1u);
}

TEST_F(DataAssetTest, FreshLevelDataIsEmpty) {
    LevelDataSO level;
    EXPECT_EQ(level.ChestsOpened, 0);
    EXPECT_TRUE(level.KeysCollected.empty());
    EXPECT_TRUE(level.ChildrenRescued.empty());
}

// One touch control's position as seen from three sides: the field with the layout's own default,
// the link to the variable with the value in use, and the number expected on a freshly built
// object. Being pointers to members, the first two can be applied to the fresh object and the
// shipped one alike.
struct LayoutDefault {
    const char* name;
    engine::Vector3 MobileControlsDataSO::*position;
    VectorVariable* MobileControlsDataSO::*current;
    engine::Vector3 expected;
};

// Row order does not matter, as the name identifies a failing row. Joystick and jump expect the
// same position, and so do switch and skip; that does not upset the sharing check, which compares
// the addresses of the variables and not their values.
const LayoutDefault kPositions[] = {
    {"joystick",
     &MobileControlsDataSO::FixedJoystickPosition,
     &MobileControlsDataSO::FixedJoystickPositionVariable,
     {-131, 52, 0}},
    {"jump",
     &MobileControlsDataSO::JumpButtonPosition,
     &MobileControlsDataSO::JumpButtonPositionVariable,
     {-131, 52, 0}},
    {"attack",
     &MobileControlsDataSO::AttackButtonPosition,
     &MobileControlsDataSO::AttackButtonPositionVariable,
     {-184, 70, 0}},
    {"dash",
     &MobileControlsDataSO::DashButtonPosition,
     &MobileControlsDataSO::DashButtonPositionVariable,
     {-157, 149, 0}},
    {"swap",
     &MobileControlsDataSO::SwapWeaponButtonPosition,
     &MobileControlsDataSO::SwapWeaponButtonPositionVariable,
     {-111, -54, 0}},
    {"switch",
     &MobileControlsDataSO::SwitchButtonPosition,
     &MobileControlsDataSO::SwitchButtonPositionVariable,
     {-283, 42, 0}},
    {"skip",
     &MobileControlsDataSO::SkipTextButtonPosition,
     &MobileControlsDataSO::SkipTextButtonPositionVariable,
     {-283, 42, 0}},
    {"up", &MobileControlsDataSO::DPadUpPosition, &MobileControlsDataSO::DPadUpPositionVariable, {-51, 32, 0}},
    {"down", &MobileControlsDataSO::DPadDownPosition, &MobileControlsDataSO::DPadDownPositionVariable, {-51, -88, 0}},
    {"left", &MobileControlsDataSO::DPadLeftPosition, &MobileControlsDataSO::DPadLeftPositionVariable, {53, 83, 0}},
    {"right", &MobileControlsDataSO::DPadRightPosition, &MobileControlsDataSO::DPadRightPositionVariable, {60, 60, 0}},
};

// The same arrangement as LayoutDefault, with a single float in place of a vector.
struct ScaleDefault {
    const char* name;
    float MobileControlsDataSO::*scale;
    FloatVariable* MobileControlsDataSO::*current;
    float expected;
};

// Covers eight of the eleven controls above; joystick, up and down have a position row but no
// scale row.
const ScaleDefault kScales[] = {
    {"d-pad left", &MobileControlsDataSO::DPadLeftScale, &MobileControlsDataSO::DPadLeftScaleVariable, 0.7f},
    {"d-pad right", &MobileControlsDataSO::DPadRightScale, &MobileControlsDataSO::DPadRightScaleVariable, 0.7f},
    {"jump", &MobileControlsDataSO::JumpButtonScale, &MobileControlsDataSO::JumpButtonScaleVariable, 0.9f},
    {"attack", &MobileControlsDataSO::AttackButtonScale, &MobileControlsDataSO::AttackButtonScaleVariable, 0.8f},
    {"dash", &MobileControlsDataSO::DashButtonScale, &MobileControlsDataSO::DashButtonScaleVariable, 0.7f},
    {"swap", &MobileControlsDataSO::SwapWeaponButtonScale, &MobileControlsDataSO::SwapWeaponButtonScaleVariable, 0.7f},
    {"skip", &MobileControlsDataSO::SkipTextButtonScale, &MobileControlsDataSO::SkipTextButtonScaleVariable, 0.7f},
    {"switch", &MobileControlsDataSO::SwitchButtonScale, &MobileControlsDataSO::SwitchButtonScaleVariable, 0.7f},
};

// Two comparisons run side by side. The fresh object is held against the numbers in the tables,
// while the shipped asset is held against itself: its current variables must match its own default
// fields. Shipped defaults may therefore differ from the tables without failing here.
TEST_F(DataAssetTest, TouchLayoutDefaultsAndShippedCurrentLayoutAgree) {
    MobileControlsDataSO fresh;
    EXPECT_FALSE(fresh.DisplayKeyboardControls);
    auto* shipped = Load<MobileControlsDataSO>("data/MobileControlsData.json");
    ASSERT_NE(shipped, nullptr);
    // Shared by both loops, so the position and scale links are checked for repeats together.
    std::set<const void*> seen;
    for (const auto& row : kPositions) {
        ExpectVector(fresh.*row.position, row.expected, row.name);
        VectorVariable* current = shipped->*row.current;
        // An ASSERT, because the value is read through this pointer below. It leaves the whole
        // test, so rows after a null link are not checked in that run.
        ASSERT_NE(current, nullptr) << row.name;
        EXPECT_TRUE(seen.insert(current).second) << row.name << " shares its asset";
        // The shipped layout is laid out for the HUD; its current values start at its own defaults.
        ExpectVector(current->Value, shipped->*row.position, row.name);
    }
    for (const auto& row : kScales) {
        // Exact comparison works for a decimal such as 0.7 because the same decimal always rounds
        // to the same float.
        EXPECT_EQ(fresh.*row.scale, row.expected) << row.name;
        FloatVariable* current = shipped->*row.current;
        ASSERT_NE(current, nullptr) << row.name;
        EXPECT_TRUE(seen.insert(current).second) << row.name << " shares its asset";
        // For the jump row this compares the value in JumpButtonScaleVariable with the shipped
        // JumpButtonScale, not with the 0.9 in the table.
        EXPECT_EQ(current->Value, shipped->*row.scale) << row.name;
    }
    // A reference object can exist without pointing at a variable, so the Variable inside each one
    // is checked.
    EXPECT_NE(shipped->JoystickTypeRef.Variable, nullptr);
    EXPECT_NE(shipped->DashAbilityRef.Variable, nullptr);
    EXPECT_NE(shipped->MultipleWeaponsEquippedRef.Variable, nullptr);
}

TEST_F(DataAssetTest, ControlTypeDefaultsToMobileAndNamesItsMembers) {
    ControlsDataSO controls;
    EXPECT_EQ(controls.DefaultControlsType, DefaultControlType::mobile);
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(ToString(DefaultControlType::mobile), "mobile");
    EXPECT_STREQ(ToString(DefaultControlType::gamepad), "gamepad");
    auto* shipped = Load<ControlsDataSO>("data/ControlsData.json");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->DefaultControlsType, DefaultControlType::mobile);
}

// A fresh item has a price of zero and no links, so its Repurchases and InGamePurchased pointers
// are null until content sets them. The loading test below expects both to be set.
TEST_F(DataAssetTest, FreshShopItemIsPurchasableOnceForNothing) {
    ShopItemDataSO item;
    EXPECT_TRUE(item.IsPurchasable);
    EXPECT_FALSE(item.IsMultiPurchaseable);
    EXPECT_EQ(item.GameItemPrice, 0);
    EXPECT_EQ(item.CurrencyType, CurrencyType::Gold);
    EXPECT_EQ(item.PurchaseType, PurchaseType::GAME);
    EXPECT_EQ(item.AdReward, AdReward::None);
    EXPECT_FALSE(item.ActivateMoreInfo);
    EXPECT_FALSE(item.IsPurchased);
    EXPECT_EQ(item.MaxRepurchases, 0);
    EXPECT_EQ(item.Repurchases, nullptr);
    EXPECT_EQ(item.InGamePurchased, nullptr);
}

TEST_F(DataAssetTest, ShopItemAndItsVariableLoadFromFiles) {
    engine::testing::HarnessOptions options = CoreWorld();
    // The items live in a folder of test data, so this test builds a second world with another
    // content root and leaves the fixture's world and its Load helper aside. The path is joined
    // from adjacent literals at compile time, so PLATFORMER_SOURCE_DIR must expand to a string
    // literal.
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/core/data/data";
    engine::testing::Harness items(options);
    std::string error;
    auto* variable = dynamic_cast<ShopItemVariable*>(items.runtime().assets.Load("ShownItem.json", nullptr, error));
    EXPECT_EQ(error, "");
    ASSERT_NE(variable, nullptr);
    // The variable is one asset and the item it points at is another, so each pointer is asserted
    // before it is followed.
    ASSERT_NE(variable->Value, nullptr);
    const ShopItemDataSO& item = *variable->Value;
    EXPECT_EQ(item.ShopID, "extra_life");
    EXPECT_EQ(item.CurrencyType, CurrencyType::Blue_Gems);
    EXPECT_TRUE(item.IsMultiPurchaseable);
    // The numbers and flags here differ from those of a fresh item, 3 against 0 repurchases and 25
    // against a price of 0, so they can only have come from the file.
    EXPECT_EQ(item.MaxRepurchases, 3);
    EXPECT_EQ(item.GameItemPrice, 25);
    ASSERT_NE(item.Repurchases, nullptr);
    ASSERT_NE(item.InGamePurchased, nullptr);
}

TEST_F(DataAssetTest, InterfaceAssetsStartEmpty) {
    UIManagerDataSO ui;
    EXPECT_FALSE(ui.ShowSkipLevelButtons);
    EXPECT_EQ(ui.Level1TotalChests, 0);
    EXPECT_EQ(ui.Level15TotalChests, 0);
    EXPECT_EQ(ui.ChallengeLevel5TotalObjects, 0);
    MenuDataSO menu;
    EXPECT_TRUE(menu.ShowIntroMessage);
    EXPECT_TRUE(menu.DiamondActiveStates.empty());
    AudioDataSO audio;
    EXPECT_TRUE(audio.sounds.empty());
    // For these two shipped assets the test asks just that they load without an error and have the
    // right type; their values are not compared.
    EXPECT_NE(Load<UIManagerDataSO>("data/UIManagerData.json"), nullptr);
    EXPECT_NE(Load<MenuDataSO>("data/MenuData.json"), nullptr);
}

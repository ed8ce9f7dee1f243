/*
 * Tests the weapon inventory at three levels: the plain storage list, the manager component that
 * wields it, and the loading of weapon assets. The storage cases play short step strings on a
 * WeaponStorage and compare the asset names left in it. The manager tests drive an
 * AgentWeaponManager in a stepped world and record what its two events report. The loading tests
 * read JSON weapons and expect either an object of the right kind or null with a message naming
 * the file and the fault. Weapons made in code belong to an Armoury, which has to outlive the
 * storage or manager holding plain pointers to them.
 */
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/MeleeWeaponData.h"
#include "hero/weapons/RangeWeaponData.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using WeaponSystem::MeleeWeaponData;
using WeaponSystem::RangeWeaponData;
using WeaponSystem::WeaponData;

namespace {

// Weapons made in code, named after their asset as a loaded one would be.
struct Armoury {
    // Each weapon has its own heap allocation, so pointers handed out earlier stay valid while the
    // vector grows.
    std::vector<std::unique_ptr<WeaponData>> made;

    // Without an asset name the weapon name serves for both. Giving both makes a second asset of
    // the same weapon: "Sword" with asset "SwordCopy" shares weaponName with the first sword but
    // has another name().
    WeaponData* Melee(const std::string& name, WeaponStatus status = WeaponStatus::Primary,
                      const std::string& asset = {}) {
        auto weapon = std::make_unique<MeleeWeaponData>();
        return Keep(std::move(weapon), name, status, asset);
    }
    RangeWeaponData* Ranged(const std::string& name, const std::string& asset = {}) {
        auto weapon = std::make_unique<RangeWeaponData>();
        weapon->weaponType = WeaponType::Ranged;
        // Keep returns the very object it was given, here a RangeWeaponData, so the downcast
        // holds.
        return static_cast<RangeWeaponData*>(Keep(std::move(weapon), name, WeaponStatus::Secondary, asset));
    }
    WeaponData* Keep(std::unique_ptr<WeaponData> weapon, const std::string& name, WeaponStatus status,
                     const std::string& asset) {
        weapon->weaponName = name;
        weapon->weaponStatus = status;
        weapon->SetName(asset.empty() ? name : asset);
        made.push_back(std::move(weapon));
        return made.back().get();
    }
};

// Uses the asset name, since the sword and its copy share a weaponName and could not be told apart
// by it.
std::string Names(const WeaponStorage& storage) {
    std::string out;
    for (const WeaponData* w : storage.weaponDataList) out += (out.empty() ? "" : ",") + w->name();
    return out;
}

// An empty storage gives a null current weapon, turned into "none" so that a case can expect it as
// text.
std::string Current(const WeaponStorage& storage) {
    const WeaponData* w = storage.GetCurrentWeapon();
    return w ? w->name() : "none";
}

} // namespace

// Every order of adding, replacing, swapping and removing leaves the index on an entry while
// there is one.
TEST(WeaponStorageTest, StoreSwapAndRemoveKeepTheCurrentWeaponValid) {
    struct Case {
        const char* name;
        const char* steps; // a/b/k: add sword, bow, knife; c: add a second copy of the sword; s: swap; r: remove
        // Takes effect at the space in steps, so a case with a start index needs a space before
        // its remove.
        int startIndex;    // -1: as the adds leave it
        const char* list;
        const char* current;
    };
    // Example: "akb r" with start index 1 builds Sword,Knife,Bow, points at Knife and removes it.
    // Bow slides into slot 1, so the unchanged index now names Bow. In "aks r" the removed Knife
    // was last, index 1 would be past the end, and it has to go back to 0.
    const Case cases[] = {
        {"first add becomes current", "a", -1, "Sword", "Sword"},
        {"a second copy replaces in place", "akc", -1, "SwordCopy,Knife", "SwordCopy"},
        {"swap wraps round", "akbsss", -1, "Sword,Knife,Bow", "Sword"},
        {"remove the last entry: the first is next", "aks r", 1, "Sword", "Sword"},
        {"remove the first entry with others left", "ak r", 0, "Knife", "Knife"},
        {"remove from the middle: the one after", "akb r", 1, "Sword,Bow", "Bow"},
        {"remove the only entry", "a r", 0, "", "none"},
        {"swap without weapons", "s", -1, "", "none"},
        {"remove without weapons", "r", -1, "", "none"},
    };
    for (const Case& c : cases) {
        // Declared before the storage, and made anew for each case so that no equipped flag or
        // list entry carries over.
        Armoury armoury;
        WeaponData* sword = armoury.Melee("Sword");
        WeaponData* copy = armoury.Melee("Sword", WeaponStatus::Primary, "SwordCopy");
        WeaponData* knife = armoury.Ranged("Knife");
        WeaponData* bow = armoury.Ranged("Bow");
        WeaponStorage storage;
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
            case 'a':
                storage.AddWeaponData(sword) || (storage.ReplaceWeaponData(sword), true);
                break;
            case 'k':
                storage.AddWeaponData(knife);
                break;
            case 'b':
                storage.AddWeaponData(bow);
                break;
            case 'c':
                // The copy is refused because a sword is already held, although it is a different
                // object; replacing then puts it in the sword's slot and keeps the order.
                EXPECT_FALSE(storage.AddWeaponData(copy)) << c.name;
                storage.ReplaceWeaponData(copy);
                break;
            case 's':
                storage.SwapWeapon();
                break;
            case ' ':
                // Forces the index after the adds and swaps, so the remove starts from a known
                // entry.
                if (c.startIndex >= 0) storage.currentWeaponIndex = c.startIndex;
                break;
            case 'r':
                storage.RemoveWeapon();
                break;
            }
        }
        EXPECT_EQ(Names(storage), c.list) << c.name;
        EXPECT_EQ(Current(storage), c.current) << c.name;
        // With an empty list no index is valid, so the range is checked only while something is
        // stored.
        if (storage.WeaponCount() > 0) {
            EXPECT_GE(storage.currentWeaponIndex, 0) << c.name;
            EXPECT_LT(storage.currentWeaponIndex, storage.WeaponCount()) << c.name;
        }
    }
}

// Puts the secondary in slot 0, ahead of the primary, so a lookup that relied on the usual order
// or took index 0 for "not found" would fail here.
TEST(WeaponStorageTest, TheSecondaryIsFoundWhereverItSits) {
    Armoury armoury;
    WeaponStorage storage;
    EXPECT_EQ(storage.GetSecondaryWeapon(), nullptr);
    WeaponData* knife = armoury.Ranged("Knife");
    storage.AddWeaponData(knife);
    EXPECT_EQ(storage.GetSecondaryWeapon(), knife) << "the only secondary sits at 0";
    WeaponData* sword = armoury.Melee("Sword");
    storage.AddWeaponData(sword);
    // Equipped by hand: the storage has to report the secondary as active, and the swap below then
    // has a flag to clear.
    knife->weaponEquipped = true;
    EXPECT_TRUE(storage.IsSecondaryWeaponActive());
    WeaponData* fists = armoury.Melee("Fists");
    // Fists take the sword's slot rather than being appended, and become current even though the
    // knife was in hand.
    storage.SwapPrimaryWeapon(fists);
    EXPECT_EQ(Names(storage), "Knife,Fists");
    EXPECT_EQ(Current(storage), "Fists");
    EXPECT_TRUE(fists->weaponEquipped);
    EXPECT_FALSE(knife->weaponEquipped) << "taking the primary puts the secondary away";
    EXPECT_EQ(storage.GetUnequippedWeapon(), knife);
}

class WeaponManagerTest : public ::testing::Test {
protected:
    // The two shared flags are set on the manager before the first step, and the listeners are
    // attached by then too, so nothing raised from that step on is missed.
    void SetUp() override {
        auto& object = world.Create("WeaponHolder");
        manager = object.AddComponent<AgentWeaponManager>();
        multiple = std::make_unique<BoolVariable>();
        autoPickup = std::make_unique<BoolVariable>();
        autoPickup->Value = true;
        manager->multipleWeaponsEquipped = multiple.get();
        manager->weaponAutoPickup = autoPickup.get();
        manager->OnRangedWeaponActive.AddListener(this, [this](bool on, int ammo) { shown.push_back({on, ammo}); });
        manager->OnWeaponShoot.AddListener(this, [this](int ammo) { shots.push_back(ammo); });
        world.Step();
    }
    // Sequences the manager requires of every weapon it takes.
    template <class W> W* Drawable(W* weapon) {
        // One frame in each list is enough, since the lists only must not be empty. The weapon is
        // returned with its own type, so the call can wrap Melee or Ranged in place.
        for (auto* sequence :
             {&weapon->idleSequence, &weapon->runSequence, &weapon->fallSequence, &weapon->doubleJumpSequence,
              &weapon->crouchSequence, &weapon->crouchMoveSequence, &weapon->jumpSequence, &weapon->jumpAscendSequence})
            sequence->push_back(&frame);
        return weapon;
    }

    // Declared before the world, which puts the weapons away when it goes.
    Armoury armoury;
    // The frame lists hold its address, so it is a member that lasts as long as the fixture's
    // weapons are in use.
    engine::Sprite frame;
    std::unique_ptr<BoolVariable> multiple, autoPickup;
    engine::testing::Harness world{CoreWorld()};
    AgentWeaponManager* manager = nullptr;
    std::vector<std::pair<bool, int>> shown;
    std::vector<int> shots;
};

// A lone melee weapon can be used on the ground only, and a plain swap leaves it alone because
// there is nothing to swap to.
TEST_F(WeaponManagerTest, OneWeaponSwapsOnlyBackToThePrimary) {
    WeaponData* sword = Drawable(armoury.Melee("Sword"));
    manager->ChangePrimaryWeapon(sword);
    EXPECT_FALSE(manager->CanIUseWeapon(false)) << "a melee weapon strikes on the ground only";
    EXPECT_TRUE(manager->CanIUseWeapon(true));
    // Cleared by hand so that the flag shows which of the two swaps takes the weapon up again.
    sword->weaponEquipped = false;
    manager->SwapWeapon(false, false);
    EXPECT_FALSE(sword->weaponEquipped) << "one weapon: no swap";
    manager->SwapWeapon(true, false);
    EXPECT_TRUE(sword->weaponEquipped) << "asked back to the primary it is taken again";
    EXPECT_EQ(manager->GetCurrentWeapon(), sword);
}

TEST_F(WeaponManagerTest, AmmunitionIsGivenSpentAndTheLastThrowGoesBackToThePrimary) {
    WeaponData* sword = Drawable(armoury.Melee("Sword"));
    manager->ChangePrimaryWeapon(sword);
    RangeWeaponData* knife = Drawable(armoury.Ranged("Knife"));
    // Base count for the sums below: 2 + 3 × 5 = 17 for "extra_ammo_3" and 2 + 4 × 5 = 22 for
    // "extra_ammo_4".
    knife->weaponAmmoAmount = 2;
    StringVariable bought;
    bought.Value = "extra_ammo_3";
    knife->extraAmmoPurchased.Variable = &bought;
    manager->StoreWeapon(knife);
    EXPECT_EQ(manager->GetCurrentWeapon(), knife) << "picked up into the hand";
    EXPECT_EQ(knife->currentWeaponAmmoAmount, 17) << "three extra-ammunition purchases add 15";
    EXPECT_EQ(manager->WeaponAmmoAmount(), 17) << "the hand holds what the pickup gave, not the old count";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::make_pair(true, 17));

    // A purchase past the weapon's maximum still adds its 5: the bound is not read.
    knife->maxWeaponAmmoAmount = 12;
    // Storing the same knife again sets the count to 22; it is not added to the 17 already held,
    // which would give 39.
    bought.Value = "extra_ammo_4";
    manager->StoreWeapon(knife);
    EXPECT_EQ(knife->currentWeaponAmmoAmount, 22) << "a fourth purchase adds 5 more";
    EXPECT_EQ(manager->WeaponCount(), 2) << "the same knife again is not a second weapon";

    // Set to true here so that the false found at the end can only come from dropping the knife.
    multiple->Value = true;
    manager->SetWeaponAmmoAmount(1);
    EXPECT_EQ(shots, std::vector<int>{1});
    // Reaching 0 does several things in one call: the knife leaves the storage, the sword is
    // current and equipped, the multiple-weapons flag is cleared and the ammunition display is
    // told to hide with (false, 0).
    manager->SetWeaponAmmoAmount(0);
    EXPECT_EQ(manager->WeaponCount(), 1) << "the empty knife is dropped";
    EXPECT_EQ(manager->GetCurrentWeapon(), sword);
    EXPECT_TRUE(sword->weaponEquipped);
    EXPECT_FALSE(knife->weaponEquipped);
    EXPECT_FALSE(multiple->Value);
    EXPECT_EQ(shown.back(), std::make_pair(false, 0));
}

TEST_F(WeaponManagerTest, AnEmptyManagerCannotStrike) {
    EXPECT_FALSE(manager->CanIUseWeapon(true));
    // Neither call has a weapon to act on; both must return without touching one, and the manager
    // stays empty.
    manager->SwapWeapon(true, true);
    manager->SetWeaponAmmoAmount(0);
    EXPECT_EQ(manager->GetCurrentWeapon(), nullptr);
}

TEST(WeaponDataLoad, AComboListShorterThanItsStepsIsRefusedNamingTheAsset) {
    engine::testing::HarnessOptions options = CoreWorld();
    // Points the asset loader at the test's own folder in place of the game content, so the faulty
    // file is found by its bare name.
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/hero/weapons/data";
    engine::testing::Harness world(options);
    std::string error;
    EXPECT_EQ(world.runtime().assets.Load("ShortCombo.json", nullptr, error), nullptr);
    // The message has to carry both the file and the two counts, 2 entries against 3 steps, so
    // that an author can find the mistake from the text alone.
    EXPECT_NE(error.find("ShortCombo.json"), std::string::npos) << error;
    EXPECT_NE(error.find("attackSpeedData has 2 entries for 3 steps"), std::string::npos) << error;
}

// Every state draws the weapon's frames by index: a weapon with an empty frame list never loads.
TEST(WeaponDataLoad, AWeaponWithAnEmptyFrameListIsRefusedNamingTheFile) {
    engine::testing::HarnessOptions options = CoreWorld();
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/hero/weapons/data";
    engine::testing::Harness world(options);
    std::string error;
    EXPECT_EQ(world.runtime().assets.Load("EmptyFrames.json", nullptr, error), nullptr);
    EXPECT_NE(error.find("EmptyFrames.json"), std::string::npos) << error;
    // The sequence is named as well as the file, because a weapon has many frame lists and any one
    // of them could be the empty one.
    EXPECT_NE(error.find("idleSequence has no frames"), std::string::npos) << error;
}

TEST(WeaponDataLoad, TheAuthoredWeaponsLoadWithTheirKindsAndPoolTags) {
    engine::testing::Harness world{CoreWorld()};
    std::string error;
    // The cast gives null both when loading fails and when the asset is of another kind; the
    // assertion then prints the loader's message.
    auto* sword =
        dynamic_cast<MeleeWeaponData*>(world.runtime().assets.Load("data/weapons/Sword.json", nullptr, error));
    ASSERT_NE(sword, nullptr) << error;
    EXPECT_EQ(sword->weaponStatus, WeaponStatus::Primary);
    // An empty string means that no fault was found in the frame lists.
    EXPECT_EQ(sword->CheckSequences(), "");
    auto* knife =
        dynamic_cast<RangeWeaponData*>(world.runtime().assets.Load("data/weapons/ThrowingKnife.json", nullptr, error));
    ASSERT_NE(knife, nullptr) << error;
    EXPECT_EQ(knife->weaponType, WeaponType::Ranged);
    EXPECT_EQ(knife->weaponStatus, WeaponStatus::Secondary);
    EXPECT_EQ(knife->weaponPoolName, "Throwing_Knife");
    EXPECT_NE(knife->weaponSprite, nullptr);
}

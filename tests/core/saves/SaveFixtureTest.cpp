/*
 * Checks the game's loading and writing against files from the serializer, each a .data file with
 * a .txt dump of its values. ExpectExact takes a record around the whole loop: load, turn into a
 * model, dump, write, and read again. The other tests load the same files but compare named fields
 * with literal values, which would catch a field whose meaning was swapped on the way in and back
 * on the way out. The fixture folder lies outside the repository, and its absence is a failure
 * here, not a skip.
 */
#include "core/saves/SaveRecordCodec.h"
#include "core/saves/SaveSystem.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfText.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

namespace {
struct SaveFixtureTest : SaveWorld {
    std::filesystem::path fixtures = SaveFixtureFolder();

    // Puts the serializer's file where the game looks for it and loads it the game's way.
    template <class R> std::optional<R> LoadFixture(const char* stem, const char* file, std::optional<R> (*load)()) {
        // An empty path stands for a folder that was not found. The failure is recorded here, and
        // the empty result then stops the caller at its ASSERT.
        if (fixtures.empty()) {
            ADD_FAILURE() << "no shared/fixtures/save-files beside the repository; set SAVE_FIXTURES_DIR";
            return std::nullopt;
        }
        // The loaders take no path, so the file has to be copied to the place they read. The + 1
        // drops the first character of the file constant to get the name File() needs.
        std::filesystem::copy_file(fixtures / (std::string(stem) + ".data"), File(file + 1),
                                   std::filesystem::copy_options::overwrite_existing);
        return load();
    }

    // The loaded record holds exactly the dumped values, and what the game writes from it is the
    // very file the serializer wrote.
    template <class R> void ExpectExact(const char* stem, const char* file, std::optional<R> (*load)()) {
        // The same checks run for five records, so the stem is added to each failure message to
        // tell them apart.
        SCOPED_TRACE(stem);
        std::optional<R> record = LoadFixture(stem, file, load);
        // A failed ASSERT returns from this helper only. The test goes on with the next record,
        // and one broken format does not hide the others.
        ASSERT_TRUE(record.has_value());
        engine::NrbfRecord model = SaveRecordCodec::ToNrbf(*record);
        // The dump is compared before anything is written, which separates a loading fault from a
        // writing fault.
        EXPECT_EQ(engine::NrbfText::Dump(model), ReadFileText(fixtures / (std::string(stem) + ".txt")));

        std::vector<std::uint8_t> original = ReadBytes(fixtures / (std::string(stem) + ".data"));
        engine::NrbfBytesResult written = engine::NrbfWriter::Write(model);
        ASSERT_TRUE(written.Ok()) << written.Error;
        engine::NrbfRecordResult reread = engine::NrbfReader::Read(written.Bytes);
        engine::NrbfRecordResult serializer = engine::NrbfReader::Read(original);
        ASSERT_TRUE(reread.Ok()) << reread.Error;
        ASSERT_TRUE(serializer.Ok()) << serializer.Error;
        // Comparing the parsed records before the bytes shows whether a byte difference is one of
        // content or only of encoding.
        EXPECT_EQ(reread.Record, serializer.Record);
        EXPECT_EQ(written.Bytes, original) << "byte for byte what the serializer wrote";
        // Encode has to give the same bytes as the two steps above, ToNrbf followed by Write.
        EXPECT_EQ(SaveRecordCodec::Encode(*record).Bytes, original) << "encoded straight from the record";
        // Layout is asked of the type alone, without a record, and must agree with the layout
        // found in the serializer's file.
        EXPECT_EQ(SaveRecordCodec::Layout<R>(), serializer.Record.Layout());
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty log.
        EXPECT_TRUE(world.log().captured().empty()) << world.log().captured().front().message;
    }
};
} // namespace

TEST_F(SaveFixtureTest, EveryRecordTheSerializerWroteLoadsExactly) {
    ExpectExact("gameplay", SaveSystem::kGameDataFile, &SaveSystem::LoadGameData);
    ExpectExact("shop", SaveSystem::kShopDataFile, &SaveSystem::LoadShopData);
    ExpectExact("options", SaveSystem::kGameOptionsFile, &SaveSystem::LoadGameOptionsData);
    ExpectExact("controls", SaveSystem::kControlOptionsFile, &SaveSystem::LoadControlOptionsData);
    ExpectExact("sound", SaveSystem::kSoundOptionsFile, &SaveSystem::LoadSoundOptionsData);
}

TEST_F(SaveFixtureTest, ProgressValuesReadAsTheGameUsesThem) {
    auto data = LoadFixture("gameplay", SaveSystem::kGameDataFile, &SaveSystem::LoadGameData);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->gameScore, 12450);
    EXPECT_EQ(data->totalAct1ChestsCollected, 3);
    EXPECT_EQ(data->totalAct2ChestsCollected, 4);
    EXPECT_EQ(data->totalPlayTime, 1834.25f);
    EXPECT_EQ(data->secretAreaLocations, (SaveList{"secret_level_2_a", "secret_level_4_b"}));
    EXPECT_EQ(data->weaponEquippedName, SaveText("Sword"));
    EXPECT_EQ(data->levelOneHardModeCleared, 1);
    EXPECT_EQ(data->levelThreeHardModeCleared, 1);
    EXPECT_EQ(data->spawnPointFlagName, SaveText("Checkpoint_Flag_2"));
    EXPECT_EQ(data->spawnPointLevel, 7);
    EXPECT_EQ(data->spawnPointX, 143.5f);
    EXPECT_EQ(data->spawnPointY, -2.75f);
    // Level six counts towards act two, so its four entries agree with the act-two total of 4
    // above.
    EXPECT_EQ(data->levelSixChestsCollected.size(), 4u);
    EXPECT_TRUE(data->levelFifteenKidsRescued.empty());
    EXPECT_EQ(data->challengeModeLevelOneTime, 73412);
    EXPECT_TRUE(data->challengeModeLevelOneRewardTwo);
    EXPECT_FALSE(data->challengeModeLevelOneRewardThree);
}

TEST_F(SaveFixtureTest, ShopRepurchaseTextsReadBackNull) {
    auto shop = LoadFixture("shop", SaveSystem::kShopDataFile, &SaveSystem::LoadShopData);
    ASSERT_TRUE(shop.has_value());
    EXPECT_EQ(shop->multiItemsPurchased, (SaveList{"extra_life_0", "extra_life_1", "extra_ammo_0"}));
    EXPECT_EQ(shop->coinsCollected, 1520);
    // A null text loads as an optional without a value, which is different from one that holds an
    // empty text.
    EXPECT_FALSE(shop->extraLifeRepurchases.has_value());
    EXPECT_FALSE(shop->extraKnifeAmmoRepurchases.has_value());
    EXPECT_FALSE(shop->extraFireAmmoRepurchases.has_value());
}

TEST_F(SaveFixtureTest, ControlPositionsAreThreeFloatsAndOptionsKeepTheirTexts) {
    auto controls = LoadFixture("controls", SaveSystem::kControlOptionsFile, &SaveSystem::LoadControlOptionsData);
    ASSERT_TRUE(controls.has_value());
    EXPECT_EQ(controls->joystickType, SaveText("dynamic"));
    EXPECT_EQ(controls->fixedJoystickPosition, (SavePosition{-640.0f, -287.5f, 0.0f}));
    EXPECT_EQ(controls->dPadRightButtonPosition, (SavePosition{-40.0f, -162.5f, 0.0f}));
    // Float equality is exact here: the neighbouring float that prints as 1.65 would fail.
    EXPECT_EQ(controls->dPadRightScale, 1.6500001f);
    auto options = LoadFixture("options", SaveSystem::kGameOptionsFile, &SaveSystem::LoadGameOptionsData);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->gameDifficulty, SaveText("hard"));
    EXPECT_EQ(options->cameraSize, SaveText("level_2"));
    EXPECT_EQ(options->framesPerSecond, 60);
    auto sound = LoadFixture("sound", SaveSystem::kSoundOptionsFile, &SaveSystem::LoadSoundOptionsData);
    ASSERT_TRUE(sound.has_value());
    EXPECT_FALSE(sound->soundEffectsEnabled);
    EXPECT_EQ(sound->sfxVolumeLevel, -80.0f);
}

/*
 * Loads records with extreme contents through the game's own load functions, checks chosen fields,
 * and then writes each record again to compare it with its source. LoadEdge copies a data file
 * under the name the game loads, and ExpectWrittenBackAlike works from the untouched source file.
 * The second comparison covers the fields that are not checked one by one.
 */
#include "core/saves/SaveRecordCodec.h"
#include "core/saves/SaveSystem.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Records the .NET serializer wrote with extreme values, nulls, long lists and non-ASCII text
// (kept beside the codec's tests).
namespace {
struct SaveEdgeRecordTest : SaveWorld {
    std::filesystem::path edge = std::filesystem::path(PLATFORMER_SOURCE_DIR) / "tests/engine/serialization/data/edge";

    // R is deduced from the load function, so the record type and its loader cannot be mismatched.
    // An empty result makes the caller's ASSERT end the test.
    template <class R> std::optional<R> LoadEdge(const char* stem, const char* file, std::optional<R> (*load)()) {
        std::filesystem::path source = edge / (std::string(stem) + ".data");
        if (!std::filesystem::exists(source)) {
            ADD_FAILURE() << "missing " << source;
            return std::nullopt;
        }
        // The + 1 drops the first character of the file constant, leaving the name File() joins to
        // the save folder. Overwriting lets the copy succeed if a file of that name is already
        // there.
        std::filesystem::copy_file(source, File(file + 1), std::filesystem::copy_options::overwrite_existing);
        return load();
    }

    // Written back by the game, the record is the serializer's own except that null lists became empty.
    template <class R> void ExpectWrittenBackAlike(const char* stem, const R& record) {
        engine::NrbfRecord expected = engine::NrbfReader::Read(ReadBytes(edge / (std::string(stem) + ".data"))).Record;
        for (engine::NrbfMember& member : expected.Members) {
            // Only lists are changed from null to empty. A null text keeps its null in the
            // expected record, so writing it back as an empty text would fail.
            if (member.Type == engine::NrbfType::StringList && std::holds_alternative<engine::NrbfNull>(member.Value)) {
                member.Value = std::vector<std::string>{};
            }
        }
        engine::NrbfBytesResult written = engine::NrbfWriter::Write(SaveRecordCodec::ToNrbf(record));
        ASSERT_TRUE(written.Ok()) << written.Error;
        // The records are compared and not the bytes, because a list that was null in the source
        // is now written as an empty one.
        EXPECT_EQ(engine::NrbfReader::Read(written.Bytes).Record, expected) << stem;
    }
};
} // namespace

TEST_F(SaveEdgeRecordTest, ProgressExtremesNullListAndTexts) {
    auto data = LoadEdge("gameplay", SaveSystem::kGameDataFile, &SaveSystem::LoadGameData);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->gameScore, std::numeric_limits<int>::max());
    EXPECT_EQ(data->gemsCollected, std::numeric_limits<int>::min());
    EXPECT_EQ(data->levelsCleared, -1);
    EXPECT_EQ(data->totalPlayTime, std::numeric_limits<float>::max());
    EXPECT_TRUE(data->secretAreaLocations.empty()) << "null reads as an empty list";
    EXPECT_EQ(data->weaponEquippedName, SaveText("Épée «ancienne» 剣 \u2603"));
    EXPECT_EQ(data->spawnPointFlagName, SaveText("")) << "an empty text is not null";
    // A comparison with 0 cannot tell -0.0f from 0.0f, while signbit can.
    EXPECT_TRUE(std::signbit(data->spawnPointX));
    // 1e-39f lies below the smallest normal float, about 1.18e-38, so it survives only if
    // subnormal values are not flushed to zero.
    EXPECT_EQ(data->spawnPointY, 1e-39f);
    EXPECT_EQ(data->levelFifteenChestsCollected.size(), 300u);
    // The list is no set: repeats, an empty entry and the order all have to stay.
    EXPECT_EQ(data->levelTwoKidsRescued, (SaveList{"dup", "dup", "", "dup"}));
    EXPECT_EQ(data->levelNineKidsRescued, SaveList{std::string(200, 'k')});
    EXPECT_EQ(data->levelEighteenHardModeCleared, 1);
    EXPECT_TRUE(data->challengeModeLevelFiveRewardThree);
    ExpectWrittenBackAlike("gameplay", *data);
}

TEST_F(SaveEdgeRecordTest, ShopWithANullMultiListAndAStrayRepurchaseText) {
    auto shop = LoadEdge("shop", SaveSystem::kShopDataFile, &SaveSystem::LoadShopData);
    ASSERT_TRUE(shop.has_value());
    EXPECT_TRUE(shop->itemsPurchased.empty());
    EXPECT_TRUE(shop->multiItemsPurchased.empty());
    EXPECT_EQ(shop->coinsCollected, -5);
    EXPECT_EQ(shop->blueGemsCollected, std::numeric_limits<int>::max());
    EXPECT_EQ(shop->extraLifeRepurchases, SaveText("unexpected"));
    EXPECT_FALSE(shop->extraKnifeAmmoRepurchases.has_value());
    ExpectWrittenBackAlike("shop", *shop);
}

TEST_F(SaveEdgeRecordTest, OptionsControlsAndSoundAtTheirEdges) {
    auto options = LoadEdge("options", SaveSystem::kGameOptionsFile, &SaveSystem::LoadGameOptionsData);
    ASSERT_TRUE(options.has_value());
    EXPECT_FALSE(options->cameraSize.has_value());
    EXPECT_EQ(options->framesPerSecond, 0);
    ExpectWrittenBackAlike("options", *options);

    auto controls = LoadEdge("controls", SaveSystem::kControlOptionsFile, &SaveSystem::LoadControlOptionsData);
    ASSERT_TRUE(controls.has_value());
    EXPECT_EQ(controls->controlsType, SaveText("gamepad"));
    // -11 * 1000.5f is exactly -11005.5f, and denorm_min is the smallest positive float there is.
    EXPECT_EQ(controls->dPadRightButtonPosition,
              (SavePosition{-11 * 1000.5f, std::numeric_limits<float>::denorm_min(), 0.0f}));
    // The product is left as a float calculation, since the literal 0.0019f could round to a
    // neighbouring value and EXPECT_EQ allows no tolerance.
    EXPECT_EQ(controls->switchButtonScale, 0.0001f * 19);
    ExpectWrittenBackAlike("controls", *controls);

    auto sound = LoadEdge("sound", SaveSystem::kSoundOptionsFile, &SaveSystem::LoadSoundOptionsData);
    ASSERT_TRUE(sound.has_value());
    EXPECT_TRUE(sound->soundEffectsEnabled);
    EXPECT_EQ(sound->sfxVolumeLevel, -79.99999f);
    ExpectWrittenBackAlike("sound", *sound);
    // One check at the end covers all three loads: extreme values are valid and must not be
    // logged.
    EXPECT_TRUE(world.log().captured().empty());
}

/*
 * Checks that the reader, the text dump and the writer keep extreme values intact, using stored
 * files that another implementation produced. A stored file is read into a record and its members
 * are looked up by name and compared, floats often by their bits. The last two tests go on to
 * write the record back. Four records must come out byte for byte the same, while the gameplay
 * record need only read back as an equal record.
 */
#include "SaveFixtures.h"

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfText.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>

using namespace engine;

// Records the peer's "edge" mode wrote: extremes, nulls, a long list, repeated and non-ASCII texts.
namespace {

NrbfRecord ReadEdge(const std::string& name) {
    // A failed read is reported without stopping the test, so the record is returned either way
    // and later lookups may add failures of their own.
    NrbfRecordResult read = NrbfReader::Read(SaveFixtures::ReadBytes(SaveFixtures::EdgeDir() + "/" + name + ".data"));
    EXPECT_TRUE(read.Ok()) << name << ": " << read.Error;
    return read.Record;
}

const NrbfValue& ValueOf(const NrbfRecord& record, std::string_view name) {
    static const NrbfValue missing = std::string("<missing>");
    const NrbfMember* member = record.Find(name);
    if (member == nullptr) ADD_FAILURE() << "no member " << name;
    return member != nullptr ? member->Value : missing;
}

// Comparing bits tells -0 from 0, which compare equal as floats. A value of another type makes
// std::get throw, which also fails the test.
std::uint32_t Bits(const NrbfValue& value) { return std::bit_cast<std::uint32_t>(std::get<float>(value)); }

bool IsNull(const NrbfValue& value) { return std::holds_alternative<NrbfNull>(value); }

TEST(NrbfEdgeValues, ProgressExtremesSurviveExactly) {
    NrbfRecord game = ReadEdge("gameplay");
    EXPECT_EQ(std::get<std::int32_t>(ValueOf(game, "gameScore")), INT_MAX);
    EXPECT_EQ(std::get<std::int32_t>(ValueOf(game, "gemsCollected")), INT_MIN);
    EXPECT_EQ(std::get<std::int32_t>(ValueOf(game, "levelsCleared")), -1);
    // The largest finite float, one bit pattern below infinity.
    EXPECT_EQ(Bits(ValueOf(game, "totalPlayTime")), 0x7F7FFFFFu);
    EXPECT_EQ(Bits(ValueOf(game, "spawnPointX")), 0x80000000u); // -0 stays negative in the binary form
    // 1e-39 is below the smallest normal float, about 1.18e-38, so a reader that flushed denormals
    // to zero would fail here.
    EXPECT_EQ(Bits(ValueOf(game, "spawnPointY")), std::bit_cast<std::uint32_t>(1e-39f));
    EXPECT_TRUE(IsNull(ValueOf(game, "secretAreaLocations")));
    EXPECT_EQ(std::get<std::string>(ValueOf(game, "spawnPointFlagName")), "");
    // The plain letters e and a are written as \x65 and \x61 because a hex escape takes in every
    // hex digit after it: \xA9 followed by a bare e would be read as one longer escape.
    EXPECT_EQ(std::get<std::string>(ValueOf(game, "weaponEquippedName")),
              "\xC3\x89p\xC3\xA9\x65 \xC2\xAB\x61ncienne\xC2\xBB \xE5\x89\xA3 \xE2\x98\x83");
}

TEST(NrbfEdgeValues, ProgressListsKeepOrderRepeatsAndLength) {
    NrbfRecord game = ReadEdge("gameplay");
    // 300 items in an array of 512: the rest of the array is one run of nulls.
    const auto& many = std::get<std::vector<std::string>>(ValueOf(game, "levelFifteenChestsCollected"));
    // Must stop the test on a mismatch, as the loop below indexes 300 items.
    ASSERT_EQ(many.size(), 300u);
    // The suffix length cycles from 0 to 6, so neighbouring texts differ in length: item 7 is
    // "chest_7" and item 8 is "chest_8x".
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(many[static_cast<std::size_t>(i)],
                  "chest_" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 7), 'x'));
    // Repeats and the empty text must stay separate items in their places; none may be merged or
    // dropped.
    EXPECT_EQ(std::get<std::vector<std::string>>(ValueOf(game, "levelTwoKidsRescued")),
              (std::vector<std::string>{"dup", "dup", "", "dup"}));
    // 200 bytes is past the 127 that a one-byte length prefix can hold, so this text needs a
    // two-byte length.
    EXPECT_EQ(std::get<std::vector<std::string>>(ValueOf(game, "levelNineKidsRescued")),
              (std::vector<std::string>{std::string(200, 'k')}));
}

TEST(NrbfEdgeValues, OtherRecordsKeepNullsAndTinyFloats) {
    NrbfRecord shop = ReadEdge("shop");
    // An empty list and a null list are different values, and this record holds one of each.
    EXPECT_TRUE(std::get<std::vector<std::string>>(ValueOf(shop, "itemsPurchased")).empty());
    EXPECT_TRUE(IsNull(ValueOf(shop, "multiItemsPurchased")));
    EXPECT_EQ(std::get<std::string>(ValueOf(shop, "extraLifeRepurchases")), "unexpected");
    EXPECT_TRUE(IsNull(ValueOf(ReadEdge("options"), "cameraSize")));

    NrbfRecord controls = ReadEdge("controls");
    const auto& position = std::get<std::vector<float>>(ValueOf(controls, "dPadRightButtonPosition"));
    ASSERT_EQ(position.size(), 3u);
    // -11005.5 has an exact float form, so plain equality is enough.
    EXPECT_EQ(position[0], -11005.5f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(position[1]), 1u); // the smallest denormal
    EXPECT_EQ(Bits(ValueOf(ReadEdge("sound"), "sfxVolumeLevel")), std::bit_cast<std::uint32_t>(-79.99999f));
}

TEST(NrbfEdgeValues, SmallRecordsDumpAsThePeerDoesAndRewriteByteForByte) {
    // The gameplay record is left out because its rewritten bytes differ; the next test covers it
    // by value.
    for (const char* name : {"shop", "options", "controls", "sound"}) {
        std::string base = SaveFixtures::EdgeDir() + "/" + name;
        std::vector<std::uint8_t> bytes = SaveFixtures::ReadBytes(base + ".data");
        NrbfRecordResult read = NrbfReader::Read(bytes);
        ASSERT_TRUE(read.Ok()) << name << ": " << read.Error;
        EXPECT_EQ(NrbfText::Dump(read.Record), SaveFixtures::ReadText(base + ".txt")) << name;
        NrbfBytesResult written = NrbfWriter::Write(read.Record);
        ASSERT_TRUE(written.Ok()) << written.Error;
        EXPECT_EQ(written.Bytes, bytes) << name;
    }
}

TEST(NrbfEdgeValues, ProgressRewritesToTheSameRecord) {
    // The peer filled the long list item by item, so its array has spare room and its _version counts the
    // additions; the writer sizes arrays to fit, as for a list made from a collection. The values are the same.
    std::vector<std::uint8_t> bytes = SaveFixtures::ReadBytes(SaveFixtures::EdgeDir() + "/gameplay.data");
    NrbfRecordResult read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read.Ok()) << read.Error;
    NrbfBytesResult written = NrbfWriter::Write(read.Record);
    ASSERT_TRUE(written.Ok()) << written.Error;
    NrbfRecordResult reread = NrbfReader::Read(written.Bytes);
    ASSERT_TRUE(reread.Ok()) << reread.Error;
    EXPECT_EQ(reread.Record, read.Record);
}

} // namespace

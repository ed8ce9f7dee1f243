/*
 * Runs the stored save files through the reader, text dump, parser and writer, and checks that the
 * results agree in both directions. The parameterized tests repeat for every fixture name, with
 * SetUp loading the binary file and its text dump before each test. The plain tests then read
 * single files and compare chosen members with known values. The remaining ones check that a view
 * can be reused for another file and that the reader leaves the choice of class to its caller.
 */
#include "SaveFixtures.h"

#include "core/saves/SaveRecordLayouts.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfText.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <bit>

using namespace engine;

namespace {

class NrbfFixture : public testing::TestWithParam<std::string> {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can rely on both
    // files having been loaded.
    void SetUp() override {
        std::string base = SaveFixtures::Dir() + "/" + GetParam();
        ASSERT_TRUE(SaveFixtures::Exists(base + ".data")) << "missing fixture " << base << ".data";
        bytes = SaveFixtures::ReadBytes(base + ".data");
        dump = SaveFixtures::ReadText(base + ".txt");
    }

    // The binary file as stored, which is also the exact output expected from the writer.
    std::vector<std::uint8_t> bytes;
    // The text form of the same record, expected from Dump and fed to Parse.
    std::string dump;
};

TEST_P(NrbfFixture, LoadsToExactlyTheValuesOfItsDump) {
    NrbfRecordResult read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(NrbfText::Dump(read.Record), dump);

    // Parsing takes the layout from the record just read, so this step checks values only; the
    // layouts the tool carries are checked by the tests below.
    NrbfRecordResult parsed = NrbfText::Parse(dump, read.Record.Layout());
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    EXPECT_EQ(parsed.Record, read.Record);
}

TEST_P(NrbfFixture, WritingTheRecordGivesTheSameBytesAsTheNetSerializer) {
    NrbfRecordResult read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read.Ok()) << read.Error;
    NrbfBytesResult written = NrbfWriter::Write(read.Record);
    ASSERT_TRUE(written.Ok()) << written.Error;
    EXPECT_EQ(written.Bytes, bytes);
}

TEST_P(NrbfFixture, DumpWriteReadRoundTripKeepsEveryValue) {
    // Starts from the text instead of the binary file, so the bytes must come from the parsed
    // values and the known layouts alone.
    NrbfRecordResult parsed = NrbfText::Parse(dump, SaveRecordLayouts());
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    NrbfBytesResult written = NrbfWriter::Write(parsed.Record);
    ASSERT_TRUE(written.Ok()) << written.Error;
    EXPECT_EQ(written.Bytes, bytes);

    NrbfRecordResult reread = NrbfReader::Read(written.Bytes);
    ASSERT_TRUE(reread.Ok()) << reread.Error;
    EXPECT_EQ(reread.Record, parsed.Record);
    EXPECT_EQ(NrbfText::Dump(reread.Record), dump);
}

TEST_P(NrbfFixture, ToolLayoutMatchesTheRecordInTheFile) {
    NrbfRecordResult read = NrbfReader::Read(bytes);
    ASSERT_TRUE(read.Ok()) << read.Error;
    NrbfClassLayout layout = read.Record.Layout();
    // Stays null when no layout has the class name; the fatal check after the loop then stops the
    // test before the pointer is dereferenced.
    const NrbfClassLayout* known = nullptr;
    for (const NrbfClassLayout& candidate : SaveRecordLayouts())
        if (candidate.ClassName == layout.ClassName) known = &candidate;
    ASSERT_NE(known, nullptr) << layout.ClassName;
    EXPECT_EQ(*known, layout);
}

// The fixture name becomes the end of the test name, so names must be unique and hold only
// letters, digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(SaveFiles, NrbfFixture, testing::ValuesIn(SaveFixtures::Names()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

NrbfRecord ReadFixture(const std::string& name) {
    NrbfRecordResult read = NrbfReader::Read(SaveFixtures::ReadBytes(SaveFixtures::Dir() + "/" + name + ".data"));
    EXPECT_TRUE(read.Ok()) << read.Error;
    return read.Record;
}

template <class T> const T& ValueOf(const NrbfRecord& record, std::string_view name) {
    // One default value for each T, so a failed lookup can still return a valid reference. On
    // success the reference points into the record and lasts only as long as it does.
    static const T none{};
    const NrbfMember* member = record.Find(name);
    // The type is tested before std::get, which would throw; a wrong type becomes an ordinary
    // failure that names the member.
    if (member == nullptr || !std::holds_alternative<T>(member->Value)) {
        ADD_FAILURE() << "member " << name << " missing or of another type";
        return none;
    }
    return std::get<T>(member->Value);
}

TEST(NrbfFixtureValues, ProgressRecordHoldsListsCountsAndFloats) {
    NrbfRecord game = ReadFixture("gameplay");
    EXPECT_EQ(game.ClassName, "GameData");
    EXPECT_EQ(game.Members.size(), 85u);
    EXPECT_EQ(ValueOf<std::int32_t>(game, "gameScore"), 12450);
    // 1834.25 and -2.75 are exact in binary, so comparing with == is sound.
    EXPECT_EQ(ValueOf<float>(game, "totalPlayTime"), 1834.25f);
    EXPECT_EQ(ValueOf<float>(game, "spawnPointY"), -2.75f);
    EXPECT_EQ(ValueOf<std::string>(game, "spawnPointFlagName"), "Checkpoint_Flag_2");
    EXPECT_EQ(ValueOf<std::vector<std::string>>(game, "levelSixChestsCollected"),
              (std::vector<std::string>{"chest_7_a", "chest_7_b", "chest_7_c", "chest_7_d"}));
    EXPECT_TRUE(ValueOf<std::vector<std::string>>(game, "levelTwoChestsCollected").empty());
    EXPECT_EQ(ValueOf<std::int32_t>(game, "totalAct1ChestsCollected"), 3);
    EXPECT_EQ(ValueOf<std::int32_t>(game, "totalAct2ChestsCollected"), 4);
    EXPECT_TRUE(ValueOf<bool>(game, "challengeModeLevelOneRewardTwo"));
    EXPECT_FALSE(ValueOf<bool>(game, "challengeModeLevelOneRewardThree"));
}

TEST(NrbfFixtureValues, ShopRepurchaseTextsReadAsNull) {
    NrbfRecord shop = ReadFixture("shop");
    for (const char* name : {"extraLifeRepurchases", "extraKnifeAmmoRepurchases", "extraFireAmmoRepurchases"}) {
        const NrbfMember* member = shop.Find(name);
        // Fatal, because the pointer is used on the next line.
        ASSERT_NE(member, nullptr) << name;
        // The declared type comes from the class layout, so it stays String even when the value is
        // null.
        EXPECT_EQ(member->Type, NrbfType::String);
        EXPECT_TRUE(std::holds_alternative<NrbfNull>(member->Value)) << name;
    }
}

TEST(NrbfFixtureValues, EveryControlPositionIsThreeFloats) {
    NrbfRecord controls = ReadFixture("controls");
    // Counting the arrays keeps the loop from passing with nothing checked, as it would if no
    // member had the array type.
    int positions = 0;
    for (const NrbfMember& member : controls.Members) {
        if (member.Type != NrbfType::SingleArray) continue;
        ++positions;
        EXPECT_EQ(std::get<std::vector<float>>(member.Value).size(), 3u) << member.Name;
    }
    EXPECT_EQ(positions, 11);
    EXPECT_EQ(ValueOf<std::vector<float>>(controls, "fixedJoystickPosition"), (std::vector<float>{-640, -287.5f, 0}));
    // 1.6500001 is the float next above the one nearest 1.65, so the comparison tells two
    // neighbours apart.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ValueOf<float>(controls, "dPadRightScale")),
              std::bit_cast<std::uint32_t>(1.6500001f));
}

// A view read again keeps nothing of the file before: not its members, not its list items, and a file
// that fails leaves it empty.
TEST(NrbfFixtureValues, AViewReadAgainHoldsOnlyTheNewFile) {
    std::vector<std::uint8_t> game = SaveFixtures::ReadBytes(SaveFixtures::Dir() + "/gameplay.data");
    std::vector<std::uint8_t> shop = SaveFixtures::ReadBytes(SaveFixtures::Dir() + "/shop.data");
    NrbfReadView view;
    // ReadView returns the error text, and an empty text means success.
    ASSERT_EQ(NrbfReader::ReadView(game, view), "");
    ASSERT_EQ(NrbfReader::ReadView(shop, view), "");
    // The view was filled from the gameplay file first, so anything left over from it would make
    // this copy differ from a fresh read.
    EXPECT_EQ(view.Copy(), ReadFixture("shop"));
    EXPECT_EQ(view.ListItems.size(), 6u);

    // Dropping the last byte removes the end record, so the failure comes after the rest of the
    // file has been decoded.
    std::vector<std::uint8_t> cut(shop.begin(), shop.end() - 1);
    EXPECT_NE(NrbfReader::ReadView(cut, view), "");
    EXPECT_TRUE(view.ClassName.empty());
    EXPECT_TRUE(view.Members.empty());
    EXPECT_TRUE(view.ListItems.empty());
}

TEST(NrbfFixtureValues, WrongClassIsTheCallersToRefuse) {
    NrbfRecord shop = ReadFixture("shop");
    EXPECT_EQ(shop.ClassName, "ShopData");
    // The shop file reads without error although a caller might have wanted game data; the caller
    // must look at ClassName, and Find gives null for a member the class lacks.
    EXPECT_EQ(shop.Find("gameScore"), nullptr);
}

} // namespace

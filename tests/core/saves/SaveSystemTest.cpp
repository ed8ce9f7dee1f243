/*
 * Writes save records to real files in a test folder, reads them back, and checks what happens to
 * a file that is damaged, unreadable or cannot be written. A save copies the values a bridge
 * component refers to into a record; a load returns that record, or nothing. A rejected file is
 * moved aside under a ".bad" name, and if that cannot be done, saves over it are refused. The
 * captured log is part of the contract, so tests count its lines as well as compare bytes. Two
 * parameterized suites run the same steps over tables of bad files and unreadable entries.
 */
#include "core/saves/SaveSystem.h"
#include "core/saves/ControlOptionsController.h"
#include "core/saves/GameDataController.h"
#include "core/saves/GameOptionsController.h"
#include "core/saves/SaveRecordCodec.h"
#include "core/saves/ShopDataController.h"
#include "core/saves/SoundOptionsController.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/storage/StorageFile.h"
#include "tests/FullDisk.h"
#include "tests/NoFileHandles.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Supplies the variables that a bridge's references can be linked to. A reference may instead hold
// a plain number, as in IntReference(900), and a text or list may stay unlinked.
struct SaveSystemTest : SaveWorld {
    ListVariable* List(const std::string& name, std::vector<std::string> entries) {
        // Value points to the list, so the entries are moved into the list that already exists.
        auto* list = Make<ListVariable>(name);
        *list->Value = std::move(entries);
        return list;
    }
    StringVariable* Text(const std::string& name, const std::string& value) {
        auto* text = Make<StringVariable>(name);
        text->Value = value;
        return text;
    }
    VectorVariable* Vector(const std::string& name, engine::Vector3 value) {
        auto* vector = Make<VectorVariable>(name);
        vector->Value = value;
        return vector;
    }

    // Puts a hand-made record on disk without going through a save. The first character of `file`
    // is skipped, so it takes the SaveSystem constants; a bare "shop.data" would end up as
    // "hop.data".
    void WriteModel(const char* file, const engine::NrbfRecord& model) {
        engine::NrbfBytesResult bytes = engine::NrbfWriter::Write(model);
        // A failed assertion leaves just this helper, not the test that called it.
        ASSERT_TRUE(bytes.Ok()) << bytes.Error;
        WriteBytes(File(file + 1), bytes.Bytes);
    }

    std::size_t LogLines() const { return world.log().captured().size(); }
};
} // namespace

// A file not written yet is the normal first start: nothing to say.
TEST_F(SaveSystemTest, FirstStartLoadsNothingAndLogsNothing) {
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    EXPECT_FALSE(SaveSystem::LoadShopData().has_value());
    EXPECT_FALSE(SaveSystem::LoadGameOptionsData().has_value());
    EXPECT_FALSE(SaveSystem::LoadControlOptionsData().has_value());
    EXPECT_FALSE(SaveSystem::LoadSoundOptionsData().has_value());
    // The message is built only when the check fails, and then there is at least one line to
    // index.
    EXPECT_EQ(LogLines(), 0u) << world.log().captured()[0].message;
    // Looking for saves must not create any file either.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Running out of file handles says nothing about the file: it stays where it is, and since the run
// goes on without it, nothing of this run may write over it.
TEST_F(SaveSystemTest, APassingReadErrorKeepsTheFileAndRefusesItsSavesForTheRun) {
    auto& progress = Add<GameDataController>();
    progress.gameScoreRef = IntReference(900);
    auto& shop = Add<ShopDataController>();
    shop.coinsCollectedRef = IntReference(40);
    ASSERT_TRUE(SaveSystem::SaveGameData(progress));
    ASSERT_TRUE(SaveSystem::SaveShopData(shop));
    // The bytes are kept for comparison, because the loads and saves below must not change one of
    // them.
    const std::vector<std::uint8_t> progressBytes = ReadBytes(File("gameplay.data"));
    const std::vector<std::uint8_t> shopBytes = ReadBytes(File("shop.data"));
    {
        // Handles are withheld until the end of this block, so the files can be opened again for
        // the checks that follow.
        NoFileHandles none;
        EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
        EXPECT_FALSE(SaveSystem::LoadShopData().has_value());
    }
    EXPECT_EQ(world.log().Count("Error reading from file: "), 2u);
    // A failed open is not evidence of damage, so it must not be reported as such.
    EXPECT_EQ(world.log().Count("is damaged"), 0u);
    // The values differ from those on disk, so a save that went through would show in the bytes.
    progress.gameScoreRef = IntReference(5);
    shop.coinsCollectedRef = IntReference(0);
    EXPECT_FALSE(SaveSystem::SaveGameData(progress));
    EXPECT_FALSE(SaveSystem::SaveShopData(shop));
    // The total over two loads and two refused saves, for two files.
    EXPECT_EQ(world.log().Count("it is kept and not replaced"), 4u);
    EXPECT_EQ(ReadBytes(File("gameplay.data")), progressBytes);
    EXPECT_EQ(ReadBytes(File("shop.data")), shopBytes);
    // With the content still unknown, the file must stay under its own name and not be set aside.
    EXPECT_FALSE(std::filesystem::exists(File("gameplay.data.bad")));
    EXPECT_FALSE(std::filesystem::exists(File("shop.data.bad")));
}

TEST_F(SaveSystemTest, SavingTwiceKeepsOneFileWithTheSecondState) {
    auto& bridge = Add<GameDataController>();
    bridge.gameScoreRef = IntReference(100);
    ASSERT_TRUE(SaveSystem::SaveGameData(bridge));
    // Both the number and the text change, so a file left from the first save could not pass.
    bridge.gameScoreRef = IntReference(250);
    bridge.weaponEquippedName.Variable = Text("Weapon", "Axe");
    ASSERT_TRUE(SaveSystem::SaveGameData(bridge));
    auto loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->gameScore, 250);
    EXPECT_EQ(loaded->weaponEquippedName, SaveText("Axe"));
    // The whole folder is listed, so a temporary file or backup left behind by either save would
    // be found.
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "gameplay.data");
}

TEST_F(SaveSystemTest, ActTotalsCountTheEntriesOfEachActsLists) {
    auto& bridge = Add<GameDataController>();
    // The lists sit on the borders between acts: level five still counts for act 1, six and ten
    // for act 2, eleven and fifteen for act 3. Chests therefore give 3, then 4 + 1 = 5, then 2.
    bridge.levelOneChestsCollectedRef.Variable = List("L1", {"chest_2_a", "chest_2_b", "chest_2_c"});
    bridge.levelSixChestsCollectedRef.Variable = List("L6", {"chest_7_a", "chest_7_b", "chest_7_c", "chest_7_d"});
    bridge.levelTenChestsCollectedRef.Variable = List("L10", {"chest_12_a"});
    bridge.levelFifteenChestsCollectedRef.Variable = List("L15", {"chest_18_a", "chest_18_b"});
    bridge.levelFiveKidsRescuedRef.Variable = List("K5", {"Kid_1"});
    bridge.levelElevenKidsRescuedRef.Variable = List("K11", {"Kid_2", "Kid_3"});
    ASSERT_TRUE(SaveSystem::SaveGameData(bridge));
    auto loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->totalAct1ChestsCollected, 3);
    EXPECT_EQ(loaded->totalAct2ChestsCollected, 5);
    EXPECT_EQ(loaded->totalAct3ChestsCollected, 2);
    EXPECT_EQ(loaded->totalAct1KidsRescued, 1);
    // No list of act 2 children was linked, and an unlinked list counts as zero.
    EXPECT_EQ(loaded->totalAct2KidsRescued, 0);
    EXPECT_EQ(loaded->totalAct3KidsRescued, 2);
    EXPECT_EQ(loaded->levelSixChestsCollected, (SaveList{"chest_7_a", "chest_7_b", "chest_7_c", "chest_7_d"}));
}

TEST_F(SaveSystemTest, ShopRecordWrittenByTheGameKeepsItsRepurchaseTextsNull) {
    auto& bridge = Add<ShopDataController>();
    bridge.itemsPurchasedRef.Variable = List("Items", {"dash"});
    bridge.coinsCollectedRef = IntReference(75);
    ASSERT_TRUE(SaveSystem::SaveShopData(bridge));
    auto loaded = SaveSystem::LoadShopData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->itemsPurchased, SaveList{"dash"});
    // This list was never linked; it comes back empty, while the unlinked texts below come back as
    // no value.
    EXPECT_TRUE(loaded->multiItemsPurchased.empty());
    EXPECT_EQ(loaded->coinsCollected, 75);
    EXPECT_FALSE(loaded->extraLifeRepurchases.has_value());
    EXPECT_FALSE(loaded->extraKnifeAmmoRepurchases.has_value());
    EXPECT_FALSE(loaded->extraFireAmmoRepurchases.has_value());
    // The loaded record cannot tell how the missing texts were stored, so the raw file is read to
    // see that the field is present and holds null.
    engine::NrbfRecordResult raw = engine::NrbfReader::Read(ReadBytes(File("shop.data")));
    ASSERT_TRUE(raw.Ok()) << raw.Error;
    EXPECT_EQ(raw.Record.Find("extraLifeRepurchases")->Value, engine::NrbfValue(engine::NrbfNull{}));
}

TEST_F(SaveSystemTest, ControlPositionsAreWrittenAndReadAsThreeFloats) {
    auto& bridge = Add<ControlOptionsController>();
    // Just two positions and one text are linked; the rest of the record has to be written from
    // unlinked references.
    bridge.controlsTypeRef.Variable = Text("Type", "gamepad");
    bridge.jumpButtonPositionRef.Variable = Vector("Jump", {-131.0f, 52.0f, 0.0f});
    bridge.dPadRightPositionRef.Variable = Vector("Right", {60.0f, 60.5f, 3.0f});
    bridge.jumpButtonScaleRef = FloatReference(0.9f);
    ASSERT_TRUE(SaveSystem::SaveControlOptionsData(bridge));
    engine::NrbfRecordResult raw = engine::NrbfReader::Read(ReadBytes(File("controls.data")));
    ASSERT_TRUE(raw.Ok()) << raw.Error;
    // Goes through all float arrays in the file, which includes the positions that were never
    // linked: those need three floats too, since a load refuses a null position or a shorter one.
    for (const engine::NrbfMember& member : raw.Record.Members) {
        if (member.Type != engine::NrbfType::SingleArray) continue;
        const auto* values = std::get_if<std::vector<float>>(&member.Value);
        // get_if gives null when the member holds something else, such as a null value, so this
        // comes before the size is read.
        ASSERT_NE(values, nullptr) << member.Name;
        EXPECT_EQ(values->size(), 3u) << member.Name;
    }
    auto loaded = SaveSystem::LoadControlOptionsData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->controlsType, SaveText("gamepad"));
    EXPECT_FALSE(loaded->joystickType.has_value()) << "an unlinked text is written as null";
    EXPECT_EQ(loaded->jumpButtonPosition, (SavePosition{-131.0f, 52.0f, 0.0f}));
    EXPECT_EQ(loaded->dPadRightButtonPosition, (SavePosition{60.0f, 60.5f, 3.0f}));
    // Exact comparison is right here: the file stores the float's own bits, so nothing is rounded
    // on the way.
    EXPECT_EQ(loaded->jumpButtonScale, 0.9f);
}

TEST_F(SaveSystemTest, OptionAndSoundRecordsRoundTrip) {
    auto& options = Add<GameOptionsController>();
    options.gameDifficultyRef.Variable = Text("Difficulty", "hard");
    options.cameraSizeRef.Variable = Text("Zoom", "level_3");
    options.framesPerSecond = IntReference(30);
    options.battleQuotesStateRef.Variable = Text("Quotes", "off");
    // The switch is set to true because false is also what an untouched one gives, as the sound
    // effects below show.
    auto* pickup = Make<BoolVariable>("Pickup");
    pickup->Value = true;
    options.weaponAutoPickupRef.Variable = pickup;
    ASSERT_TRUE(SaveSystem::SaveGameOptionsData(options));
    auto loadedOptions = SaveSystem::LoadGameOptionsData();
    ASSERT_TRUE(loadedOptions.has_value());
    EXPECT_EQ(loadedOptions->gameDifficulty, SaveText("hard"));
    EXPECT_EQ(loadedOptions->cameraSize, SaveText("level_3"));
    EXPECT_EQ(loadedOptions->framesPerSecond, 30);
    EXPECT_EQ(loadedOptions->battleQuotesState, SaveText("off"));
    EXPECT_TRUE(loadedOptions->weaponAutoPickup);

    auto& sound = Add<SoundOptionsController>();
    auto* music = Make<BoolVariable>("Music");
    music->Value = true;
    sound.musicEnabledRef.Variable = music;
    // Linked but never set, so the record must carry the variable's initial false.
    sound.soundEffectsEnabledRef.Variable = Make<BoolVariable>("Effects");
    sound.audioVolumeLevelRef = FloatReference(-6.5f);
    sound.sfxVolumeLevelRef = FloatReference(-80.0f);
    ASSERT_TRUE(SaveSystem::SaveSoundOptionsData(sound));
    auto loadedSound = SaveSystem::LoadSoundOptionsData();
    ASSERT_TRUE(loadedSound.has_value());
    EXPECT_TRUE(loadedSound->musicEnabled);
    EXPECT_FALSE(loadedSound->soundEffectsEnabled);
    EXPECT_EQ(loadedSound->audioVolumeLevel, -6.5f);
    EXPECT_EQ(loadedSound->sfxVolumeLevel, -80.0f);
}

// Older saves hold null for lists whose bridge field was left unlinked.
TEST_F(SaveSystemTest, NullListsInAFileReadAsEmptyLists) {
    // Starts from a complete default record and changes nothing but the lists, so null lists are
    // the one thing a load could object to.
    engine::NrbfRecord progress = SaveRecordCodec::ToNrbf(GameData{});
    for (engine::NrbfMember& member : progress.Members) {
        // The member keeps its declared type and loses just its value; another type would make the
        // file count as damaged.
        if (member.Type == engine::NrbfType::StringList) member.Value = engine::NrbfNull{};
    }
    WriteModel(SaveSystem::kGameDataFile, progress);
    engine::NrbfRecord shop = SaveRecordCodec::ToNrbf(ShopData{});
    for (engine::NrbfMember& member : shop.Members) {
        if (member.Type == engine::NrbfType::StringList) member.Value = engine::NrbfNull{};
    }
    WriteModel(SaveSystem::kShopDataFile, shop);

    auto loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->secretAreaLocations.empty());
    EXPECT_TRUE(loaded->levelOneChestsCollected.empty());
    EXPECT_TRUE(loaded->levelFifteenKidsRescued.empty());
    auto loadedShop = SaveSystem::LoadShopData();
    ASSERT_TRUE(loadedShop.has_value());
    EXPECT_TRUE(loadedShop->itemsPurchased.empty());
    EXPECT_TRUE(loadedShop->multiItemsPurchased.empty());
    // A null list is an accepted form, so neither load may report anything.
    EXPECT_TRUE(world.log().captured().empty());
}

TEST_F(SaveSystemTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    auto& bridge = Add<GameDataController>();
    bridge.gameScoreRef = IntReference(900);
    ASSERT_TRUE(SaveSystem::SaveGameData(bridge));
    std::vector<std::uint8_t> before = ReadBytes(File("gameplay.data"));
    // The new score differs from the stored 900, so a replaced file would be noticed.
    bridge.gameScoreRef = IntReference(5);
    {
        // The disk is full until the end of this block; the load further down runs under normal
        // conditions.
        FullDisk full;
        EXPECT_FALSE(SaveSystem::SaveGameData(bridge));
    }
    // The old content must survive byte for byte, which rules out writing straight over the file.
    EXPECT_EQ(ReadBytes(File("gameplay.data")), before);
    EXPECT_EQ(world.log().Count("Error writing to file: "), 1u);
    auto loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->gameScore, 900);
}

TEST_F(SaveSystemTest, WithoutADataFolderSavesFailAndLoadsFindNothing) {
    std::filesystem::path blocker = File("not-a-folder");
    // A plain file stands where a parent folder would be needed, so "saves" cannot be created
    // below it, whatever the user's rights.
    WriteBytes(blocker, {1});
    // A second world with its own data folder and log; the SaveSystem calls below act on it, so
    // its log is the one to search.
    engine::testing::Harness other(CoreWorld());
    other.runtime().GetModule<engine::StorageModule>()->dataFolder().SetOverride(blocker / "saves");
    auto& bridge = *other.Create("Saves").AddComponent<SoundOptionsController>();
    // The bridge is fully wired, so the missing folder is the one reason left for the save to
    // fail.
    bridge.audioVolumeLevelRef = FloatReference(1.0f);
    bridge.sfxVolumeLevelRef = FloatReference(1.0f);
    bridge.musicEnabledRef.Variable = other.runtime().assets.Create<BoolVariable>("m");
    bridge.soundEffectsEnabledRef.Variable = other.runtime().assets.Create<BoolVariable>("e");
    EXPECT_FALSE(SaveSystem::SaveSoundOptionsData(bridge));
    EXPECT_TRUE(other.LogContains("Error writing to file: there is no data folder"));
    EXPECT_FALSE(SaveSystem::LoadSoundOptionsData().has_value());
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    EXPECT_TRUE(other.LogContains("Error reading from file: there is no data folder"));
    // Unlike a first start, a game that cannot read its progress at all is an error.
    for (const engine::LogEntry& line : other.log().captured()) {
        if (line.message.starts_with("Error reading from file")) {
            EXPECT_EQ(line.level, engine::LogLevel::Error);
        }
    }
}

TEST_F(SaveSystemTest, DeleteRemovesByBareNameAndRefusesPathsOutOfTheFolder) {
    auto& bridge = Add<ShopDataController>();
    ASSERT_TRUE(SaveSystem::SaveShopData(bridge));
    ASSERT_TRUE(std::filesystem::exists(File("shop.data")));
    EXPECT_TRUE(SaveSystem::DeleteGameData("shop.data"));
    EXPECT_FALSE(std::filesystem::exists(File("shop.data")));
    EXPECT_TRUE(SaveSystem::DeleteGameData("shop.data")) << "a missing file is no error";
    // Neither the real deletion nor the one that found nothing may leave a line in the log.
    EXPECT_TRUE(world.log().captured().empty());

    // Placed one level above the data folder, exactly where "../outside.data" leads, so a delete
    // that followed the path would remove it.
    WriteBytes(folder.parent_path() / "outside.data", {1});
    EXPECT_FALSE(SaveSystem::DeleteGameData("../outside.data"));
    EXPECT_TRUE(std::filesystem::exists(folder.parent_path() / "outside.data"));
    EXPECT_TRUE(world.LogContains("Error deleting ../outside.data data: "));
    // It lies outside the test's own folder, so the test removes it itself.
    std::filesystem::remove(folder.parent_path() / "outside.data");
}

// What the game does with a file that exists but does not hold its record: none, one clear line,
// and the file kept aside so that the next save does not destroy it.
struct BadFile {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* file;
    // A function, so the bytes are built when the test runs and not while the table is
    // initialised.
    std::function<std::vector<std::uint8_t>()> bytes;
    // Calls the load that belongs to `file` and tells whether it returned a record.
    std::function<bool()> loads;
};

std::vector<std::uint8_t> Encoded(const engine::NrbfRecord& model) { return engine::NrbfWriter::Write(model).Bytes; }

std::vector<std::uint8_t> GoodProgress() { return Encoded(SaveRecordCodec::ToNrbf(GameData{})); }

// The rows go from bytes that are no record at all, through a record cut short or of another
// class, to well-formed records with a single wrong member. The last kind passes the reader and
// has to be caught when the members are matched to the expected fields.
const BadFile kBadFiles[] = {
    {"empty", "gameplay.data", [] { return std::vector<std::uint8_t>{}; },
     [] { return SaveSystem::LoadGameData().has_value(); }},
    {"randomBytes", "gameplay.data",
     [] {
         // The fixed seed gives the same 300 bytes on every run, so a failure can be repeated.
         std::mt19937 random(7);
         std::vector<std::uint8_t> bytes(300);
         for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
         return bytes;
     },
     [] { return SaveSystem::LoadGameData().has_value(); }},
    {"truncated", "gameplay.data",
     [] {
         auto bytes = GoodProgress();
         // The first half is intact, so reading starts well and runs out of data later.
         bytes.resize(bytes.size() / 2);
         return bytes;
     },
     [] { return SaveSystem::LoadGameData().has_value(); }},
    {"otherRecordClass", "gameplay.data", [] { return Encoded(SaveRecordCodec::ToNrbf(ShopData{})); },
     [] { return SaveSystem::LoadGameData().has_value(); }},
    {"fieldOfAnotherType", "options.data",
     [] {
         engine::NrbfRecord model = SaveRecordCodec::ToNrbf(GameOptionsData{});
         // Name and place stay right and just the type changes, from a whole number to a float. A
         // load that went by name alone would accept it.
         model.Members[2] = {"framesPerSecond", engine::NrbfType::Single, 60.0f};
         return Encoded(model);
     },
     [] { return SaveSystem::LoadGameOptionsData().has_value(); }},
    {"missingField", "sound.data",
     [] {
         engine::NrbfRecord model = SaveRecordCodec::ToNrbf(SoundOptionsData{});
         model.Members.pop_back();
         return Encoded(model);
     },
     [] { return SaveSystem::LoadSoundOptionsData().has_value(); }},
    {"positionOfTwoFloats", "controls.data",
     [] {
         engine::NrbfRecord model = SaveRecordCodec::ToNrbf(ControlOptionsData{});
         // Members are addressed by their place in the record, so a reordering of the fields has
         // to be followed here. The array type is right, but a position needs three floats.
         model.Members[2].Value = std::vector<float>{1.0f, 2.0f};
         return Encoded(model);
     },
     [] { return SaveSystem::LoadControlOptionsData().has_value(); }},
    {"nullPosition", "controls.data",
     [] {
         engine::NrbfRecord model = SaveRecordCodec::ToNrbf(ControlOptionsData{});
         // Null is allowed for texts and lists, but not for a position, so this one has to be
         // rejected.
         model.Members[5].Value = engine::NrbfNull{};
         return Encoded(model);
     },
     [] { return SaveSystem::LoadControlOptionsData().has_value(); }},
    {"oversized", "sound.data", [] { return std::vector<std::uint8_t>(engine::NrbfLimits{}.MaxInputBytes + 1, 0); },
     [] { return SaveSystem::LoadSoundOptionsData().has_value(); }},
    {"shopWithProgressInside", "shop.data", [] { return GoodProgress(); },
     [] { return SaveSystem::LoadShopData().has_value(); }},
};

class SaveSystemBadFileTest : public SaveSystemTest, public ::testing::WithParamInterface<BadFile> {};

// Takes each bad file through two rounds: the first load moves it to ".bad", and the same bytes
// planted again go to ".bad-2".
TEST_P(SaveSystemBadFileTest, LoadsAsNoneWithOneLineAndIsKeptAside) {
    const BadFile& bad = GetParam();
    std::vector<std::uint8_t> bytes = bad.bytes();
    WriteBytes(File(bad.file), bytes);
    EXPECT_FALSE(bad.loads());
    // An assertion, because the next line reads the first entry.
    ASSERT_EQ(LogLines(), 1u);
    const std::string& line = world.log().captured()[0].message;
    EXPECT_NE(line.find("is damaged"), std::string::npos) << line;
    EXPECT_NE(line.find(bad.file), std::string::npos) << line;
    std::filesystem::path aside = File(std::string(bad.file) + ".bad");
    // The line must name the full path of the copy, so that the player's file can be found again.
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
    EXPECT_FALSE(std::filesystem::exists(File(bad.file)));
    // The copy has to equal the planted bytes; it is moved aside as it was, not repaired or cut.
    EXPECT_EQ(ReadBytes(aside), bytes);
    // Once set aside the file reads as missing (no second error), and a second bad file does not
    // replace the first.
    EXPECT_FALSE(bad.loads());
    // Starts at 1 because entry 0 is the report of the damage. Later entries may exist, but not as
    // errors.
    for (std::size_t i = 1; i < LogLines(); ++i)
        EXPECT_NE(world.log().captured()[i].level, engine::LogLevel::Error) << world.log().captured()[i].message;
    // The name ".bad" is taken by now, so this copy needs the next free one.
    WriteBytes(File(bad.file), bytes);
    EXPECT_FALSE(bad.loads());
    EXPECT_TRUE(std::filesystem::exists(File(std::string(bad.file) + ".bad-2")));
    EXPECT_EQ(ReadBytes(aside), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveSystemBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& param) { return std::string(param.param.name); });

// Something that is there but cannot be read is a player's progress until shown otherwise: it is
// reported and moved aside, never written over, and when it cannot be moved the save is refused.
struct Unreadable {
    // `plant` creates something at the save's path that cannot be read as a file; `name` ends up
    // in the test's name.
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;
};

// A folder has no bytes to read. A fifo is nastier: an ordinary open for reading waits for a
// writer, so a load that did not check the kind of entry first could hang. The last row is a
// normal file that the user may not open.
const Unreadable kUnreadable[] = {
    {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
    {"fifo", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"noPermission",
     [](const std::filesystem::path& at) {
         WriteBytes(at, {1, 2, 3});
         // The rights go after the bytes are written, since writing would fail without them.
         std::filesystem::permissions(at, std::filesystem::perms::none);
     }},
};

class SaveSystemUnreadableTest : public SaveSystemTest, public ::testing::WithParamInterface<Unreadable> {
protected:
    // Root is not bound by permission bits, so the file would be readable and the case would test
    // something else. The name is made a std::string so that its text is compared and not its
    // address.
    void SetUp() override {
        if (std::string(GetParam().name) == "noPermission" && ::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    }
};

TEST_P(SaveSystemUnreadableTest, IsReportedAndSetAsideBeforeTheNextSave) {
    std::filesystem::path save = File("gameplay.data");
    GetParam().plant(save);
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    EXPECT_EQ(world.log().Count("is damaged or unreadable"), 1u);
    std::filesystem::path aside = File("gameplay.data.bad");
    // symlink_status looks at the entry without opening it, so the check works for the folder and
    // the fifo as well as for the file without rights.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));

    auto& bridge = Add<GameDataController>();
    bridge.gameScoreRef = IntReference(7);
    // The load has already cleared the path, so the save can succeed, and it must leave the copy
    // alone.
    ASSERT_TRUE(SaveSystem::SaveGameData(bridge));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
    EXPECT_EQ(SaveSystem::LoadGameData()->gameScore, 7);
}

// Here the way aside is blocked too (every copy name is taken): the save must not happen.
TEST_P(SaveSystemUnreadableTest, ThatCannotBeSetAsideIsNeverReplaced) {
    std::filesystem::path save = File("gameplay.data");
    WriteBytes(File("gameplay.data.bad"), {});
    // Together with ".bad" this takes 999 names, up to ".bad-999", and leaves the save system no
    // free one.
    for (int n = 2; n < 1000; ++n) WriteBytes(File("gameplay.data.bad-" + std::to_string(n)), {});
    GetParam().plant(save);
    // The content cannot be read for a comparison, so the type of the entry stands in for it: a
    // save that replaced the folder or fifo would leave a regular file.
    auto before = std::filesystem::symlink_status(save).type();
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    auto& bridge = Add<GameDataController>();
    EXPECT_FALSE(SaveSystem::SaveGameData(bridge));
    // Load and save both run into the blocked path, yet this line appears once for the two of
    // them.
    EXPECT_EQ(world.log().Count("it is kept and not replaced"), 1u);
    EXPECT_EQ(std::filesystem::symlink_status(save).type(), before);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveSystemUnreadableTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& param) { return std::string(param.param.name); });

// A damaged record the load never saw (or one damaged since) is kept aside by the save itself.
TEST_F(SaveSystemTest, SaveSetsADamagedFileAsideInsteadOfReplacingIt) {
    // Three bytes that are no record, and no load before the save: the save has to look at the
    // existing file itself before it writes.
    WriteBytes(File("shop.data"), {9, 9, 9});
    auto& bridge = Add<ShopDataController>();
    ASSERT_TRUE(SaveSystem::SaveShopData(bridge));
    EXPECT_EQ(ReadBytes(File("shop.data.bad")), (std::vector<std::uint8_t>{9, 9, 9}));
    // The new file must be a valid record even though nothing in the bridge was linked.
    EXPECT_TRUE(SaveSystem::LoadShopData().has_value());
}

/*
 * Exercises StorageFile against real files: atomic replacement, reads that sort their failures by
 * kind, and moving bad files out of the way. Each test takes a folder, prepares files in it with
 * plain helpers, calls StorageFile, then checks the result, the error text and what the folder
 * holds. The full disk and the lack of file handles are simulated by objects that act for one
 * block, so the checks after the closing brace run under normal conditions again.
 */
#include "engine/storage/StorageFile.h"
#include "tests/FullDisk.h"
#include "tests/NoFileHandles.h"
#include "tests/engine/storage/StorageTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using engine::StorageFile;

namespace {
// Sorted because directory_iterator gives entries in no particular order, and the callers compare
// the result with a fixed list.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(StorageFileTest, AtomicWriteReplacesTheOldFileAndLeavesNoTemporary) {
    auto folder = StorageTestFolder();
    auto file = folder / "gameplay.data";
    std::string error;
    ASSERT_TRUE(StorageFile::WriteAtomically(file, std::string("first"), error)) << error;
    ASSERT_TRUE(StorageFile::WriteAtomically(file, std::string("second"), error)) << error;
    EXPECT_EQ(ReadText(file), "second");
    // Comparing the whole listing catches a leftover under any name, not just the expected
    // temporary one.
    EXPECT_EQ(Names(folder), std::vector<std::string>{"gameplay.data"});
}

// The disk fills while the temporary is written: the old file must come through whole.
TEST(StorageFileTest, FailedWriteKeepsTheOldFile) {
    auto folder = StorageTestFolder();
    auto file = folder / "gameplay.data";
    WriteText(file, "progress of many hours");
    std::string error;
    {
        FullDisk full;
        EXPECT_FALSE(StorageFile::WriteAtomically(file, std::string("new"), error));
    }
    // The error names the temporary rather than the target, so the failure is pinned to the step
    // before the old file is replaced.
    EXPECT_NE(error.find("gameplay.data.tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadText(file), "progress of many hours");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"gameplay.data"});
}

TEST(StorageFileTest, FailedWriteIntoAMissingFolderCreatesNothing) {
    auto folder = StorageTestFolder();
    auto file = folder / "missing" / "shop.data";
    std::string error;
    // Parent folders are not created on the way; a caller has to make them before saving.
    EXPECT_FALSE(StorageFile::WriteAtomically(file, std::string("x"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

// Whatever sits at the old temporary name (a crash's leftover, a planted link) is never written
// through, and the save that results is a file of its own, not a link.
TEST(StorageFileTest, PlantedTemporaryIsNeverWrittenThrough) {
    auto folder = StorageTestFolder();
    auto file = folder / "sound.data";
    auto victim = folder / "victim.txt";
    WriteText(victim, "not the game's");
    // The link sits at the very name TemporaryFor returns. A write that opened that name and
    // followed the link would overwrite victim.txt.
    std::filesystem::create_symlink(victim, StorageFile::TemporaryFor(file));
    std::string error;
    ASSERT_TRUE(StorageFile::WriteAtomically(file, std::string("whole"), error)) << error;
    EXPECT_EQ(ReadText(file), "whole");
    EXPECT_EQ(ReadText(victim), "not the game's");
    // symlink_status looks at the entry itself. Plain status would follow a link and report the
    // regular file behind it, so a save that was a link would pass.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    // The link is left in place, so a leftover at this name neither blocks a save nor gets cleaned
    // up by one.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(StorageFile::TemporaryFor(file))));
}

TEST(StorageFileTest, ReadTellsMissingFromUnreadableAndRefusesOversizedOnes) {
    auto folder = StorageTestFolder();
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_EQ(StorageFile::Read(folder / "none.data", bytes, error), StorageFile::ReadResult::Missing);
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;

    WriteText(folder / "big.data", std::string(20000, 'x'));
    error.clear();
    // The limit is inclusive: 20000 bytes are refused under a limit of 10000 and accepted below
    // under a limit of exactly 20000. A refusal hands back no partial contents.
    EXPECT_EQ(StorageFile::Read(folder / "big.data", bytes, error, 10000), StorageFile::ReadResult::Unreadable);
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;

    ASSERT_EQ(StorageFile::Read(folder / "big.data", bytes, error, 20000), StorageFile::ReadResult::Read) << error;
    EXPECT_EQ(bytes.size(), 20000u);
}

// No file handle left is a failure of the moment, not of the file.
TEST(StorageFileTest, ReadTellsAPassingFailureFromAnUnreadableFile) {
    auto folder = StorageTestFolder();
    WriteText(folder / "gameplay.data", "progress");
    std::vector<std::uint8_t> bytes;
    std::string error;
    {
        NoFileHandles none;
        EXPECT_EQ(StorageFile::Read(folder / "gameplay.data", bytes, error), StorageFile::ReadResult::Failed);
    }
    EXPECT_NE(error.find("Too many open files"), std::string::npos) << error;
    // The same untouched file reads normally once handles are free. Failed must stay apart from
    // Unreadable, or a caller could set a good save aside over a passing shortage.
    EXPECT_EQ(StorageFile::Read(folder / "gameplay.data", bytes, error), StorageFile::ReadResult::Read);
}

// A FIFO named like a save would block an ordinary open forever; a folder cannot be read at all.
TEST(StorageFileTest, ReadRefusesWhatIsNotARegularFileWithoutWaiting) {
    auto folder = StorageTestFolder();
    // An ASSERT, because without the FIFO the loop below would be reading a missing file instead.
    ASSERT_EQ(::mkfifo((folder / "fifo.data").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.data");
    for (const char* name : {"fifo.data", "folder.data"}) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_EQ(StorageFile::Read(folder / name, bytes, error), StorageFile::ReadResult::Unreadable) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
}

// The first bad copy takes the suffix .bad; when that name is taken the next becomes .bad-2, so an
// earlier copy is not overwritten. SetAside returns the new path, and the original name is free
// afterwards.
TEST(StorageFileTest, SetAsideKeepsEveryBadCopy) {
    auto folder = StorageTestFolder();
    auto file = folder / "options.data";
    std::string error;
    WriteText(file, "bad one");
    EXPECT_EQ(StorageFile::SetAside(file, error), folder / "options.data.bad");
    WriteText(file, "bad two");
    EXPECT_EQ(StorageFile::SetAside(file, error), folder / "options.data.bad-2");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadText(folder / "options.data.bad"), "bad one");
    EXPECT_EQ(ReadText(folder / "options.data.bad-2"), "bad two");
}

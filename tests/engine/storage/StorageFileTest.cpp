#include "engine/storage/StorageFile.h"
#include "tests/engine/storage/StorageTestFolder.h"

#include <gtest/gtest.h>

using engine::StorageFile;

TEST(StorageFileTest, AtomicWriteReplacesTheOldFileAndLeavesNoTemporary) {
    auto folder = StorageTestFolder();
    auto file = folder / "gameplay.data";
    std::string error;
    ASSERT_TRUE(StorageFile::WriteAtomically(file, std::string("first"), error)) << error;
    ASSERT_TRUE(StorageFile::WriteAtomically(file, std::string("second"), error)) << error;
    EXPECT_EQ(ReadText(file), "second");
    EXPECT_FALSE(std::filesystem::exists(StorageFile::TemporaryFor(file)));
}

// The temporary cannot be made (here a folder sits where it would go, as a full disk or a
// read-only folder would stop it): the old file must come through whole.
TEST(StorageFileTest, FailedWriteKeepsTheOldFile) {
    auto folder = StorageTestFolder();
    auto file = folder / "gameplay.data";
    WriteText(file, "progress of many hours");
    std::filesystem::create_directory(StorageFile::TemporaryFor(file));
    std::string error;
    EXPECT_FALSE(StorageFile::WriteAtomically(file, std::string("new"), error));
    EXPECT_NE(error.find("gameplay.data.tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadText(file), "progress of many hours");
}

TEST(StorageFileTest, FailedWriteIntoAMissingFolderCreatesNothing) {
    auto folder = StorageTestFolder();
    auto file = folder / "missing" / "shop.data";
    std::string error;
    EXPECT_FALSE(StorageFile::WriteAtomically(file, std::string("x"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(StorageFileTest, StaleTemporaryFromACrashIsOverwritten) {
    auto folder = StorageTestFolder();
    auto file = folder / "sound.data";
    WriteText(StorageFile::TemporaryFor(file), "half a record from a crash");
    std::string error;
    ASSERT_TRUE(StorageFile::WriteAtomically(file, std::string("whole"), error)) << error;
    EXPECT_EQ(ReadText(file), "whole");
    EXPECT_FALSE(std::filesystem::exists(StorageFile::TemporaryFor(file)));
}

TEST(StorageFileTest, ReadReportsMissingFilesAndRefusesOversizedOnes) {
    auto folder = StorageTestFolder();
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(StorageFile::Read(folder / "none.data", bytes, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;

    WriteText(folder / "big.data", std::string(20000, 'x'));
    error.clear();
    EXPECT_FALSE(StorageFile::Read(folder / "big.data", bytes, error, 10000));
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;

    ASSERT_TRUE(StorageFile::Read(folder / "big.data", bytes, error, 20000)) << error;
    EXPECT_EQ(bytes.size(), 20000u);
}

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

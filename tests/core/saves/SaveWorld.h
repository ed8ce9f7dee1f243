/*
 * Gives save tests a headless world whose storage goes to a folder emptied before each test. The
 * fixture builds the world, then the folder, and its constructor points the storage module there
 * before a derived test adds components. Free helpers read and write raw files, and a search finds
 * the folder of recorded saves.
 */
#pragma once

#include "engine/storage/StorageModule.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A headless world whose data folder is a fresh folder of its own under the build tree.
struct SaveWorld : ::testing::Test {
    // Declared first because derived fixtures call Make and Add from their own member
    // initialisers, which need a running world.
    engine::testing::Harness world{CoreWorld()};
    std::filesystem::path folder = FreshFolder();

    SaveWorld() { world.runtime().GetModule<engine::StorageModule>()->dataFolder().SetOverride(folder); }

    template <class T> T* Make(const std::string& name) { return world.runtime().assets.Create<T>(name); }
    template <class T> T& Add(const char* name = "Saves") { return *world.Create(name).AddComponent<T>(); }

    std::filesystem::path File(const std::string& name) const { return folder / name; }

    static std::filesystem::path FreshFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) {
            // Parameterised tests have '/' in their names, so Suite/0 becomes Suite_0 and stays
            // one folder instead of two nested ones.
            if (c == '/') c = '_';
        }
        std::filesystem::path folder = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-saves" / name;
        // The fixture does not remove the folder after a test, so leftovers of an earlier run go
        // here.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The records the .NET serializer wrote, found from SAVE_FIXTURES_DIR or the shared folder beside
// the repository (worktrees sit a level deeper, so the search walks up).
inline std::filesystem::path SaveFixtureFolder() {
    if (const char* dir = std::getenv("SAVE_FIXTURES_DIR"); dir && *dir) return dir;
    for (std::filesystem::path at = PLATFORMER_SOURCE_DIR; !at.empty(); at = at.parent_path()) {
        std::filesystem::path candidate = at / "shared" / "fixtures" / "save-files";
        if (std::filesystem::is_directory(candidate)) return candidate;
        // The parent of a root path is the root itself, so at.empty() alone would not end the
        // loop. A search without a match returns an empty path.
        if (at == at.parent_path()) break;
    }
    return {};
}

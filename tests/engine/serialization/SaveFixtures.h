#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Where the save-file tests find their files: the records the .NET serializer wrote (SAVE_FIXTURES_DIR
// overrides), and the edge-value records kept beside the tests.
namespace SaveFixtures {

inline const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {"gameplay", "shop", "options", "controls", "sound"};
    return names;
}

inline std::string Dir() {
    if (const char* dir = std::getenv("SAVE_FIXTURES_DIR"); dir != nullptr && *dir != '\0') return dir;
    return PLATFORMER_SOURCE_DIR "/../shared/fixtures/save-files";
}

inline std::string EdgeDir() { return PLATFORMER_SOURCE_DIR "/tests/engine/serialization/data/edge"; }

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool Exists(const std::string& path) { return std::ifstream(path).good(); }

} // namespace SaveFixtures

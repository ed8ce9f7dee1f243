// libFuzzer target for the content loaders: the scene and prefab loader and the asset loaders it
// reaches (data assets, clips, controllers, sheets, the mixer, input actions), the project settings
// and replays. The first byte picks the kind of file, the rest is the file; it is loaded beside the
// real content (so it may name real sprites, sounds and assets), and a scene that loads runs two
// frames. Any outcome but a load error or a clean run is a finding. Build and run with
// fuzz/run-content.sh.
#include "engine/input/InputRecording.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/testing/Harness.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
enum class Kind { Scene, Prefab, Asset, Project, Replay };

struct FileKind {
    const char* file; // where the input goes, under the fuzz folder
    Kind kind;
};

// The order is the meaning of the first byte; fuzz/run-content.sh writes its seeds the same way.
const FileKind kKinds[] = {
    {"fuzz/input.scene.json", Kind::Scene},
    {"fuzz/input.prefab.json", Kind::Prefab},
    {"fuzz/input.json", Kind::Asset},
    {"fuzz/input.anim.json", Kind::Asset},
    {"fuzz/input.controller.json", Kind::Asset},
    {"fuzz/input.sheet.json", Kind::Asset},
    {"fuzz/input.mixer.json", Kind::Asset},
    {"fuzz/input.inputactions.json", Kind::Asset},
    {"fuzz/project.json", Kind::Project},
    {"fuzz/input.replay.json", Kind::Replay},
    {"fuzz/input.tmj", Kind::Scene},
    {"fuzz/input.tsj", Kind::Asset},
};

fs::path gRoot;

void Write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
} // namespace

// A content folder of our own: links to every entry of the real one, and a folder for the input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* content = std::getenv("CONTENT_DIR");
    if (!content || !*content) {
        std::fprintf(stderr, "CONTENT_DIR must name the game's content folder\n");
        std::abort();
    }
    gRoot = fs::temp_directory_path() / ("platformer-content-fuzz-" + std::to_string(::getpid()));
    std::error_code code;
    fs::remove_all(gRoot, code);
    fs::create_directories(gRoot / "fuzz");
    for (const auto& entry : fs::directory_iterator(content)) {
        fs::create_symlink(fs::absolute(entry.path()), gRoot / entry.path().filename(), code);
    }
    // The sample map's tileset and physics words, where a map written to fuzz/ finds them.
    for (const char* folder : {"maps/samples", "maps/samples/tilesets"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(content) / folder, code)) {
            if (entry.path().extension() != ".tmj")
                fs::create_symlink(fs::absolute(entry.path()), gRoot / "fuzz" / entry.path().filename(), code);
        }
    }
    std::ofstream(gRoot / "fuzz/wrap.scene.json") << R"({"objects": [{"prefab": "fuzz/input.prefab.json"}]})";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const FileKind& kind = kKinds[data[0] % (sizeof kKinds / sizeof kKinds[0])];
    fs::path file = gRoot / kind.file;
    Write(file, data + 1, size - 1);
    if (kind.kind == Kind::Project) {
        engine::ProjectSettings settings;
        engine::ProjectSettings::Load(file, settings);
        return 0;
    }
    if (kind.kind == Kind::Replay) {
        engine::InputRecording recording;
        std::string error;
        engine::InputRecording::Load(file, recording, error);
        return 0;
    }
    engine::testing::HarnessOptions options;
    options.contentRoot = gRoot;
    engine::testing::Harness world(options);
    if (kind.kind == Kind::Asset) {
        std::string error;
        world.runtime().assets.Load(kind.file, nullptr, error);
        return 0;
    }
    std::string error = world.LoadScene(kind.kind == Kind::Scene ? kind.file : "fuzz/wrap.scene.json");
    if (error.empty()) world.Step(2);
    return 0;
}

// The game's side of saving each of the five records: loading through SaveSystem from the data
// folder, saving (record to model, encoding, atomic write with its flush), the conversion between
// record and model alone, and the whole codec from memory: Decode is bytes to record and Encode is
// record to bytes, the work a binary serializer does when it reads or writes an object from a
// memory stream (scripts/compare-save-codec.sh sets them beside one). The baseline is the file cost
// of the same bytes: the atomic write and the read back, without any encoding.
#include "bench/BenchWorld.h"
#include "core/saves/SaveRecordCodec.h"
#include "core/saves/SaveSystem.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/storage/StorageFile.h"
#include "engine/storage/StorageModule.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// An explicit SAVE_FIXTURES_DIR wins and is returned without a check that it exists. Otherwise the
// search climbs from the content folder: for /a/b/content it tries /a/b/content, /a/b and /a, then
// stops, because the parent of the root is the root itself.
std::filesystem::path FixtureFolder() {
    // A variable that is set but empty counts as not set, so the search below still runs.
    if (const char* dir = std::getenv("SAVE_FIXTURES_DIR"); dir && *dir) return dir;
    for (std::filesystem::path at = PLATFORMER_CONTENT_DIR; !at.empty() && at != at.parent_path();
         at = at.parent_path()) {
        if (std::filesystem::is_directory(at / "shared" / "fixtures" / "save-files")) {
            return at / "shared" / "fixtures" / "save-files";
        }
    }
    // An empty path means not found; main tests for it and stops before any benchmark is
    // registered.
    return {};
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One record's fixture: the name used in benchmark names, the path inside the data folder, and the
// original bytes. The benchmarks keep pointers to it, so it has to stay at the same address until
// they have run.
struct Case {
    std::string stem;
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
};

// The loader takes no path and finds its file by itself, so c->file must be the path it reads. The
// fixture is written there first, outside the timed loop, because the Save and baseline benchmarks
// write to the same path.
template <class R> void Load(benchmark::State& state, const Case* c, std::optional<R> (*load)()) {
    std::string error;
    engine::StorageFile::WriteAtomically(c->file, c->bytes, error);
    for (auto _ : state) {
        std::optional<R> record = load();
        if (!record) state.SkipWithError("fixture did not load");
        benchmark::DoNotOptimize(record);
    }
    // Throughput counts the fixture's size once per iteration: 1000 iterations over 2048 bytes
    // report 2048000 bytes. The other benchmarks here count the same way, so their rates can be
    // compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c->bytes.size()));
}

// Builds the input for Save and Encode before their timed loops start, so decoding is not part of
// what they measure.
template <class R> R Decoded(const Case* c) {
    R record;
    std::string error;
    SaveRecordCodec::Decode(c->bytes, record, error);
    return record;
}

template <class R> void Save(benchmark::State& state, const Case* c) {
    R record = Decoded<R>(c);
    std::string error;
    for (auto _ : state) {
        // Encoding stays inside the loop because the whole save is being timed; subtracting the
        // Encode result leaves roughly the file part.
        engine::NrbfBytesResult bytes = SaveRecordCodec::Encode(record);
        if (!engine::StorageFile::WriteAtomically(c->file, bytes.Bytes, error)) state.SkipWithError(error.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c->bytes.size()));
}

template <class R> void Decode(benchmark::State& state, const Case* c) {
    std::string error;
    for (auto _ : state) {
        // A fresh record for each iteration, so none starts from fields filled by the one before;
        // its construction and destruction are therefore part of the time.
        R record;
        if (!SaveRecordCodec::Decode(c->bytes, record, error)) state.SkipWithError("the fixture did not decode");
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c->bytes.size()));
}

template <class R> void Encode(benchmark::State& state, const Case* c) {
    R record = Decoded<R>(c);
    engine::NrbfBytesResult bytes = SaveRecordCodec::Encode(record);
    // Checked once before timing: decoding and encoding again must give back the fixture byte for
    // byte. This also makes the fixture's size the right figure for the throughput of the encoded
    // output.
    if (bytes.Bytes != c->bytes) state.SkipWithError("the record does not encode to the fixture's bytes");
    for (auto _ : state) {
        bytes = SaveRecordCodec::Encode(record);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c->bytes.size()));
}

// Needs no record type, so it is a plain function. It writes to the same path with the same call
// as Save, which keeps the two comparable.
void BaselineFileOnly(benchmark::State& state, const Case* c) {
    std::string error;
    std::vector<std::uint8_t> back;
    for (auto _ : state) {
        engine::StorageFile::WriteAtomically(c->file, c->bytes, error);
        engine::StorageFile::Read(c->file, back, error);
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c->bytes.size()));
}

// Passes the address of c on to benchmarks that run much later, so c must be an element that no
// longer moves, never a temporary. The record type and the loader have to belong to the same file
// as c.
template <class R> void Register(const Case& c, std::optional<R> (*load)()) {
    benchmark::RegisterBenchmark(("Load/" + c.stem).c_str(), Load<R>, &c, load);
    benchmark::RegisterBenchmark(("Save/" + c.stem).c_str(), Save<R>, &c);
    benchmark::RegisterBenchmark(("BaselineFileOnly/" + c.stem).c_str(), BaselineFileOnly, &c);
    // Decode and Encode touch no file, so they are shown in microseconds; the three above keep the
    // library's default unit.
    benchmark::RegisterBenchmark(("Decode/" + c.stem).c_str(), Decode<R>, &c)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Encode/" + c.stem).c_str(), Encode<R>, &c)->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path fixtures = FixtureFolder();
    if (fixtures.empty()) {
        std::cerr << "SaveBench: no shared/fixtures/save-files found; set SAVE_FIXTURES_DIR\n";
        return 1;
    }
    engine::testing::Harness world(bench::GameWorld()); // a headless run: its data folder is a temporary one
    std::filesystem::path folder = world.runtime().GetModule<engine::StorageModule>()->DataPath();

    // Filled completely before the first Register call. A push_back after registration could
    // reallocate the vector and leave the registered pointers dangling.
    static std::vector<Case> cases;
    const std::pair<const char*, const char*> files[] = {{"gameplay", SaveSystem::kGameDataFile},
                                                         {"shop", SaveSystem::kShopDataFile},
                                                         {"options", SaveSystem::kGameOptionsFile},
                                                         {"controls", SaveSystem::kControlOptionsFile},
                                                         {"sound", SaveSystem::kSoundOptionsFile}};
    for (const auto& [stem, file] : files) {
        // The + 1 drops the first character of the constant. With a leading slash the right side
        // would be an absolute path, and the path operator / would then replace the folder instead
        // of extending it.
        cases.push_back({stem, folder / (file + 1), ReadAll(fixtures / (std::string(stem) + ".data"))});
    }
    // The indexes follow the order of the files array above; reordering that array would pair a
    // record type with another record's bytes.
    Register<GameData>(cases[0], &SaveSystem::LoadGameData);
    Register<ShopData>(cases[1], &SaveSystem::LoadShopData);
    Register<GameOptionsData>(cases[2], &SaveSystem::LoadGameOptionsData);
    Register<ControlOptionsData>(cases[3], &SaveSystem::LoadControlOptionsData);
    Register<SoundOptionsData>(cases[4], &SaveSystem::LoadSoundOptionsData);

    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv, so whatever is left is a
    // mistyped or unknown argument and ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

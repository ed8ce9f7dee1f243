// Reading and writing the five save records, beside two baselines over the same bytes: a plain copy and a
// byte checksum. The codec's cost is read against those, not against a fixed number.
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The bytes feed Read and both baselines; the record, parsed from them once in main, feeds Write.
struct Fixture {
    std::string name;
    std::vector<std::uint8_t> bytes;
    engine::NrbfRecord record;
};

// The fallback is joined from adjacent string literals, so PLATFORMER_CONTENT_DIR must be a
// literal itself. Neither path is checked here; a wrong one shows up in main as a fixture that
// cannot be parsed.
std::string FixtureDir() {
    if (const char* dir = std::getenv("SAVE_FIXTURES_DIR"); dir != nullptr && *dir != '\0') return dir;
    return PLATFORMER_CONTENT_DIR "/../../shared/fixtures/save-files";
}

void Read(benchmark::State& state, const Fixture* fixture) {
    for (auto _ : state) {
        engine::NrbfRecordResult result = engine::NrbfReader::Read(fixture->bytes);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->bytes.size()));
}

// Parsing took place in main, so only the writing is timed. The rate is counted in bytes of the
// fixture, as in Read.
void Write(benchmark::State& state, const Fixture* fixture) {
    for (auto _ : state) {
        engine::NrbfBytesResult result = engine::NrbfWriter::Write(fixture->record);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->bytes.size()));
}

void BaselineCopy(benchmark::State& state, const Fixture* fixture) {
    for (auto _ : state) {
        // A new vector for each pass, so the baseline includes an allocation and zero filling
        // besides the copy itself.
        std::vector<std::uint8_t> copy(fixture->bytes.size());
        std::memcpy(copy.data(), fixture->bytes.data(), copy.size());
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler assume that memory is observed here; without it the copied bytes
        // could be seen as never read and the memcpy dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->bytes.size()));
}

void BaselineChecksum(benchmark::State& state, const Fixture* fixture) {
    for (auto _ : state) {
        std::uint32_t hash = 2166136261u;
        // 32-bit FNV-1a: xor first, then multiply, with unsigned wrap-around. A single byte 0x61
        // gives 0xE40C292C. Each step needs the previous hash, so the bytes are handled strictly
        // in order.
        for (std::uint8_t byte : fixture->bytes) hash = (hash ^ byte) * 16777619u;
        benchmark::DoNotOptimize(hash);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture->bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    static std::vector<Fixture> fixtures;
    for (const char* name : {"gameplay", "shop", "options", "controls", "sound"}) {
        std::string path = FixtureDir() + "/" + name + ".data";
        std::ifstream in(path, std::ios::binary);
        Fixture fixture{name, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, {}};
        engine::NrbfRecordResult read = engine::NrbfReader::Read(fixture.bytes);
        // A file that cannot be opened yields no bytes and is left to the reader to reject. One
        // bad fixture ends the program before anything is registered.
        if (!read.Ok()) {
            std::cerr << "SaveFileBench: " << path << ": " << read.Error << "\n";
            return 1;
        }
        fixture.record = std::move(read.Record);
        fixtures.push_back(std::move(fixture));
    }
    // A second loop, because growing the vector above moves its elements; the addresses handed out
    // here hold only once all fixtures are in.
    for (const Fixture& fixture : fixtures) {
        benchmark::RegisterBenchmark(("Read/" + fixture.name).c_str(), Read, &fixture);
        benchmark::RegisterBenchmark(("Write/" + fixture.name).c_str(), Write, &fixture);
        benchmark::RegisterBenchmark(("BaselineCopy/" + fixture.name).c_str(), BaselineCopy, &fixture);
        benchmark::RegisterBenchmark(("BaselineChecksum/" + fixture.name).c_str(), BaselineChecksum, &fixture);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

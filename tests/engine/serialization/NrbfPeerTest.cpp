/*
 * Compares this code with the real .NET serializer by building a small C# program with Mono and
 * running it on files written here. The suite setup compiles the program once into a temporary
 * folder, and the tests share the result. A test writes a record to a file there, has the program
 * dump it, and compares that text with the expected dump. If the tools, the source or the build
 * are lacking, the recorded reason is used to skip every test.
 */
#include "SaveFixtures.h"

#include "core/saves/SaveRecordLayouts.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfText.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

// Checks against the .NET serializer itself: the save-file peer, built and run with Mono. Where Mono is not
// installed (as in CI) these tests skip.
namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        // For "/usr/bin:/bin" the first pass takes "/usr/bin" and the second "/bin". Without a
        // colon, substr(0, npos) gives the whole remainder.
        std::size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        // An empty entry is skipped, since it would turn the program into a path from the root
        // folder.
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

// Keeps spaces and shell characters literal; the text itself must not contain a single quote,
// which would end the quoting.
std::string Quote(const std::string& text) { return "'" + text + "'"; }

class NrbfPeer : public testing::Test {
protected:
    // Runs once for the suite. An early return leaves _exe empty and _why filled, and SetUp turns
    // that into a skip.
    static void SetUpTestSuite() {
        std::string source = PLATFORMER_SOURCE_DIR "/../shared/tools/save-file-peer/GameRecords.cs";
        if (!OnPath("mono") || !OnPath("mcs")) {
            _why = "mono and mcs are not on PATH";
            return;
        }
        if (!SaveFixtures::Exists(source)) {
            _why = "the peer's source is missing: " + source;
            return;
        }
        // The process id keeps test runs at the same time out of each other's folders.
        _dir = fs::temp_directory_path() / ("nrbf-peer-" + std::to_string(getpid()));
        fs::create_directories(_dir);
        std::string exe = (_dir / "GameRecords.exe").string();
        std::string build =
            "mcs -out:" + Quote(exe) + " " + Quote(source) + " > " + Quote((_dir / "mcs.log").string()) + " 2>&1";
        if (std::system(build.c_str()) != 0) {
            _why = "the peer did not build; see " + (_dir / "mcs.log").string();
            return;
        }
        // Set only after the build succeeded, because a non-empty _exe is the sign that the tests
        // can run.
        _exe = exe;
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        // _dir is still empty if setup stopped before making the folder. The error code overload
        // keeps a failed cleanup from throwing.
        if (!_dir.empty()) fs::remove_all(_dir, ignored);
    }

    void SetUp() override {
        if (_exe.empty()) GTEST_SKIP() << _why;
    }

    // The peer prints through the console, whose encoding follows the locale.
    static std::string Peer(const std::string& args) {
        // Error output is merged into the result, so a .NET exception shows up in the failed
        // comparison instead of being lost.
        std::string command = "LC_ALL=C.UTF-8 mono " + Quote(_exe) + " " + args + " 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return "popen failed";
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
        int status = pclose(pipe);
        // Appending the status makes a failed run differ from the expected dump even if it had
        // printed the right text first.
        if (status != 0) output += "\n[peer exited with " + std::to_string(status) + "]";
        return output;
    }

    static std::string PeerDump(const std::vector<std::uint8_t>& bytes, const std::string& name) {
        fs::path file = _dir / (name + ".data");
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the peer opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return Peer("dump " + Quote(file.string()));
    }

    static inline fs::path _dir;
    static inline std::string _exe;
    static inline std::string _why;
};

TEST_F(NrbfPeer, RecordsBuiltFromTheFixtureDumpsLoadInThePeer) {
    for (const std::string& name : SaveFixtures::Names()) {
        std::string dump = SaveFixtures::ReadText(SaveFixtures::Dir() + "/" + name + ".txt");
        NrbfRecordResult parsed = NrbfText::Parse(dump, SaveRecordLayouts());
        ASSERT_TRUE(parsed.Ok()) << parsed.Error;
        NrbfBytesResult written = NrbfWriter::Write(parsed.Record);
        ASSERT_TRUE(written.Ok()) << written.Error;
        // The bytes come from the text dump through our writer, so equality shows that the peer
        // understands files it did not write.
        EXPECT_EQ(PeerDump(written.Bytes, "built-" + name), dump) << name;
    }
}

TEST_F(NrbfPeer, EdgeRecordsThePeerWritesReadAndRewrite) {
    fs::path edge = _dir / "edge";
    std::string output = Peer("edge " + Quote(edge.string()));
    // The peer's output is shown on failure, as it is the only explanation of why no file
    // appeared.
    ASSERT_TRUE(fs::exists(edge / "gameplay.data")) << output;
    for (const std::string& name : SaveFixtures::Names()) {
        std::vector<std::uint8_t> bytes = SaveFixtures::ReadBytes((edge / (name + ".data")).string());
        std::string dump = SaveFixtures::ReadText((edge / (name + ".txt")).string());
        NrbfRecordResult read = NrbfReader::Read(bytes);
        ASSERT_TRUE(read.Ok()) << name << ": " << read.Error;
        EXPECT_EQ(NrbfText::Dump(read.Record), dump) << name;
        // The kept copies are what the other tests check in detail; they must still be what the peer writes.
        if (name != "gameplay") {
            EXPECT_EQ(SaveFixtures::ReadText(SaveFixtures::EdgeDir() + "/" + name + ".txt"), dump) << name;
        }
        EXPECT_EQ(SaveFixtures::ReadBytes(SaveFixtures::EdgeDir() + "/" + name + ".data"), bytes) << name;

        NrbfBytesResult written = NrbfWriter::Write(read.Record);
        ASSERT_TRUE(written.Ok()) << written.Error;
        // Compared by value through the peer, not by bytes, since the rewritten gameplay file
        // sizes its array differently.
        EXPECT_EQ(PeerDump(written.Bytes, "rewritten-" + name), dump) << name;
    }
}

// Values the text form shows faithfully: no -0 or NaN, no "|" or line break in a text, no text "null".
NrbfValue RandomValue(NrbfType type, std::mt19937& random) {
    auto text = [&] {
        static const char* const pieces[] = {
            "a", "Z", "_", "7", " ", "\xC3\xA9", "\xE5\x89\xA3", "\xF0\x9F\x8E\xAE", "chest_", "dup"};
        std::string out;
        // Zero to eleven pieces, so empty texts occur; no mix of the pieces can spell "null" or
        // contain a "|".
        for (std::size_t n = random() % 12; n > 0; --n) out += pieces[random() % std::size(pieces)];
        return out;
    };
    auto single = [&] {
        // Draws from all bit patterns and tries again on infinities, NaN and both zeros; these are
        // rare, so the loop ends quickly.
        for (;;) {
            float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
            if (std::isfinite(value) && value != 0) return value;
        }
    };
    if (IsNullable(type) && random() % 5 == 0) return NrbfNull{};
    switch (type) {
    case NrbfType::Boolean:
        return random() % 2 == 0;
    case NrbfType::Int32:
        return static_cast<std::int32_t>(random());
    case NrbfType::Single:
        return single();
    case NrbfType::String:
        return text();
    case NrbfType::StringList: {
        std::vector<std::string> items(random() % 8);
        // About a quarter of the items are "dup", so lists often repeat a text.
        for (std::string& item : items) item = random() % 4 == 0 ? "dup" : text();
        return items;
    }
    case NrbfType::SingleArray:
        // Braces evaluate their items from left to right, so a seed always gives the same three
        // values in the same order.
        return std::vector<float>{single(), single(), single()};
    default:
        return NrbfNull{};
    }
}

TEST_F(NrbfPeer, SeededRecordsWeWriteLoadInThePeerWithTheSameValues) {
    // The generator lives outside the loops, so the rounds differ from one another while the whole
    // run stays repeatable.
    std::mt19937 random(1106);
    for (int round = 0; round < 3; ++round) {
        for (const NrbfClassLayout& layout : SaveRecordLayouts()) {
            NrbfRecord record{layout.ClassName, {}};
            for (const NrbfMemberLayout& member : layout.Members)
                record.Add(member.Name, member.Type, RandomValue(member.Type, random));
            NrbfBytesResult written = NrbfWriter::Write(record);
            ASSERT_TRUE(written.Ok()) << written.Error;
            EXPECT_EQ(PeerDump(written.Bytes, "random"), NrbfText::Dump(record))
                << layout.ClassName << " round " << round;
        }
    }
}

} // namespace

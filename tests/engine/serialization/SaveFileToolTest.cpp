/*
 * Runs the savefile program through the shell and judges it by its exit status, its output and the
 * files it leaves. SetUp locates the program and makes a temporary folder, Tool runs one command
 * and collects the result, and TearDown removes the folder. The fixtures are checked in both
 * directions: the binary file must dump to its text, and the text must write back to the same
 * bytes.
 */
#include "SaveFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The savefile program as built beside the tests; skipped when the build has not made it.
namespace {

struct ToolRun {
    // Stays -1 when the command could not be started, and is -1 as well when it ended without a
    // normal exit.
    int status = -1;
    std::string output;
};

class SaveFileTool : public testing::Test {
protected:
    void SetUp() override {
        _tool = PLATFORMER_BINARY_DIR "/savefile";
        if (access(_tool.c_str(), X_OK) != 0) GTEST_SKIP() << "no savefile program at " << _tool;
        // The process id keeps test programs running at the same time out of each other's folder.
        _dir = fs::temp_directory_path() / ("savefile-tool-" + std::to_string(getpid()));
        fs::create_directories(_dir);
    }

    void TearDown() override {
        std::error_code ignored;
        // TearDown also runs after a skip, when _dir is still empty. The error_code overload keeps
        // a failed removal from throwing.
        if (!_dir.empty()) fs::remove_all(_dir, ignored);
    }

    // The arguments go to the shell as they stand, so callers put single quotes around paths.
    // Errors are dropped by default so that output can be compared exactly, and merged in when a
    // test looks for a message.
    ToolRun Tool(const std::string& args, bool withErrors = false) {
        std::string command = "'" + _tool + "' " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
        ToolRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
        // Called only after the output has been read to its end. It waits for the command and
        // returns a wait status, from which the exit code still has to be extracted.
        int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    std::string Temp(const std::string& name) { return (_dir / name).string(); }

    std::string _tool;
    fs::path _dir;
};

TEST_F(SaveFileTool, DumpPrintsEachFixtureExactlyAsItsTextFile) {
    for (const std::string& name : SaveFixtures::Names()) {
        std::string base = SaveFixtures::Dir() + "/" + name;
        ToolRun run = Tool("dump '" + base + ".data'");
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.output, SaveFixtures::ReadText(base + ".txt")) << name;
    }
}

TEST_F(SaveFileTool, WriteBuildsTheFixtureBytesFromItsDump) {
    for (const std::string& name : SaveFixtures::Names()) {
        std::string base = SaveFixtures::Dir() + "/" + name;
        std::string out = Temp(name + ".data");
        ToolRun run = Tool("write '" + base + ".txt' '" + out + "'", true);
        EXPECT_EQ(run.status, 0) << name << ": " << run.output;
        EXPECT_EQ(SaveFixtures::ReadBytes(out), SaveFixtures::ReadBytes(base + ".data")) << name;
    }
}

TEST_F(SaveFileTool, FailuresSayWhatWentWrong) {
    // The explicit length 3 is needed because the first byte is zero and would otherwise end the
    // text at once. The unnamed stream closes at the end of the statement, so the file is complete
    // before the tool reads it.
    std::ofstream(Temp("broken.data"), std::ios::binary) << std::string("\x00\x01\x00", 3);
    std::ofstream(Temp("unknown.txt")) << "class Unknown\nx=1\n";

    struct Case {
        std::string args;
        int status;
        std::string message;
    };
    // Status 2 stands for a wrong command line, status 1 for a well-formed command that failed on
    // its files.
    const Case cases[] = {
        {"", 2, "usage: savefile dump FILE"},
        {"dump", 2, "usage"},
        {"convert a b", 2, "usage"},
        {"dump '" + Temp("absent.data") + "'", 1, "cannot open"},
        {"dump '" + Temp("broken.data") + "'", 1, "broken.data: at byte 1: the data ends inside the header"},
        {"write '" + Temp("unknown.txt") + "' '" + Temp("out.data") + "'", 1, "no layout is known for class Unknown"},
    };
    for (const Case& test : cases) {
        ToolRun run = Tool(test.args, true);
        EXPECT_EQ(run.status, test.status) << test.args;
        EXPECT_NE(run.output.find(test.message), std::string::npos) << test.args << "\n -> " << run.output;
    }
    // The write with the unknown class must not leave an output file behind.
    EXPECT_FALSE(fs::exists(Temp("out.data")));
}

} // namespace

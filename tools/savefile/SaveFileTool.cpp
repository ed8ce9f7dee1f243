// savefile: shows and builds the game's save files.
//   savefile dump FILE        prints the record in FILE as "class Name" and "name=value" lines
//   savefile write DUMP OUT   builds the record a dump describes and writes it to OUT
#include "tools/savefile/SaveRecordLayouts.h"

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfText.h"
#include "engine/serialization/NrbfWriter.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Far above any save file; keeps a wrong path (a disk image, say) from being read whole.
constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;

// Reads the whole file into contents, or returns false with a message in error. Binary mode keeps
// the bytes and the measured size in step. An empty file succeeds with empty contents, which
// leaves the verdict to the parser.
bool ReadFile(const std::string& path, std::string& contents, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast to an unsigned type. The
    // limit is checked before contents is allocated.
    if (size < 0 || static_cast<std::size_t>(size) > MaxFileBytes) {
        error = path + " is not a readable file of at most " + std::to_string(MaxFileBytes) + " bytes";
        return false;
    }
    in.seekg(0, std::ios::beg);
    contents.assign(static_cast<std::size_t>(size), '\0');
    if (!in.read(contents.data(), size)) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

int Dump(const std::string& path) {
    std::string contents, error;
    if (!ReadFile(path, contents, error)) {
        std::cerr << "savefile: " << error << "\n";
        return 1;
    }
    // The span only views contents, which therefore has to stay alive and unchanged while the
    // reader runs.
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
    engine::NrbfRecordResult result = engine::NrbfReader::Read(bytes);
    if (!result.Ok()) {
        std::cerr << "savefile: " << path << ": " << result.Error << "\n";
        return 1;
    }
    std::cout << engine::NrbfText::Dump(result.Record);
    return std::cout.good() ? 0 : 1;
}

// Parses the text and encodes the record in memory before OUT is opened. Opening truncates it, so
// a dump that fails either step leaves an existing OUT as it was.
int Write(const std::string& dumpPath, const std::string& outPath) {
    std::string text, error;
    if (!ReadFile(dumpPath, text, error)) {
        std::cerr << "savefile: " << error << "\n";
        return 1;
    }
    engine::NrbfRecordResult parsed = engine::NrbfText::Parse(text, savefile::SaveRecordLayouts());
    if (!parsed.Ok()) {
        std::cerr << "savefile: " << dumpPath << ": " << parsed.Error << "\n";
        return 1;
    }
    engine::NrbfBytesResult written = engine::NrbfWriter::Write(parsed.Record);
    if (!written.Ok()) {
        std::cerr << "savefile: " << dumpPath << ": " << written.Error << "\n";
        return 1;
    }
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(written.Bytes.data()), static_cast<std::streamsize>(written.Bytes.size()));
    out.close();
    // A failed open, write or close each leaves the stream in a failed state, so this one test
    // covers all three. It comes after close because buffered bytes may not reach the file until
    // then.
    if (!out) {
        std::cerr << "savefile: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}

constexpr const char* kUsage = "usage: savefile dump FILE        print a save file as text\n"
                               "       savefile write DUMP OUT   build a save file from such a text\n";

int Usage(std::ostream& out, int code) {
    out << kUsage;
    return code;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    if (args.size() == 3 && args[0] == "write") return Write(args[1], args[2]);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return Usage(std::cout, 0);
    // Anything else, such as "dump" without a file, prints the usage to the error stream and exits
    // with 2. Code 1 is kept for a command that ran and failed.
    return Usage(std::cerr, 2);
}

// libFuzzer target for the save-file reader. Build and run with fuzz/run.sh, or by hand:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. fuzz/NrbfReaderFuzz.cpp \
//       engine/serialization/*.cpp -o build/fuzz/nrbf_reader_fuzz
//   build/fuzz/nrbf_reader_fuzz -max_total_time=60 -malloc_limit_mb=64 CORPUS_DIR
// Besides not crashing, a file that decodes must survive writing and reading back unchanged.
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::NrbfRecordResult read = engine::NrbfReader::Read({data, size});
    if (!read.Ok()) return 0;

    engine::NrbfBytesResult written = engine::NrbfWriter::Write(read.Record);
    if (!written.Ok()) {
        std::fprintf(stderr, "a decoded record did not encode: %s\n", written.Error.c_str());
        std::abort();
    }
    engine::NrbfRecordResult again = engine::NrbfReader::Read(written.Bytes);
    if (!again.Ok() || !(again.Record == read.Record)) {
        std::fprintf(stderr, "a written record did not read back the same: %s\n", again.Error.c_str());
        std::abort();
    }
    return 0;
}

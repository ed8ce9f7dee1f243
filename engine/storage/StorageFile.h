#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Whole-file reads and writes for saves and preferences. Nothing here throws: failures come back
// as false with `error` saying what went wrong.
struct StorageFile {
    // How a read ended: the bytes, no file at all, or a file (or something else) that is there but
    // could not be read. The last must never be written over.
    enum class ReadResult { Read, Missing, Unreadable };

    // Writes a fresh temporary beside the target first ("<name>.tmp-<unique>", made exclusively, so a
    // planted file or link there is never followed), flushes it to the disk, then renames it over the
    // target, so a crash or a full disk mid-write leaves the old file whole.
    static bool WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                std::string& error);
    static bool WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error);

    // Writes a file the user named (a recording, a screenshot) in place, with every error reported,
    // a full disk included; what the name points at (a link, a device) is written through as usual.
    static bool Write(const std::filesystem::path& path, const std::string& bytes, std::string& error);

    // Reads at most `maxBytes` of a regular file; a longer file is refused rather than read in, and
    // anything else (a folder, a FIFO, a device) is refused without waiting on it.
    static ReadResult Read(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error,
                           std::size_t maxBytes = std::size_t{64} << 20);

    // Moves a file that could not be decoded out of the way ("<name>.bad", then "<name>.bad-2", ...)
    // so that the next save does not destroy it. Returns the new path, or empty when it stayed.
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::string& error);

    // The prefix of the temporary files WriteAtomically goes through for `path`.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& path);
};

} // namespace engine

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
    // How a read ended: the bytes, no file at all, something there that is no readable file (a
    // folder, a FIFO, a file too large or closed to us), or a passing failure of this run (no file
    // handles or memory left, an input/output error) that says nothing about the file. Neither of
    // the last two may be written over; only the third is the file's own fault.
    enum class ReadResult { Read, Missing, Unreadable, Failed };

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

    // Removes the temporary files WriteAtomically left in `folder` when its process was killed mid-save
    // ("<name>.tmp-<pid>-<n>" whose process is gone); returns how many.
    static int SweepStaleTemporaries(const std::filesystem::path& folder);

    // The prefix of the temporary files WriteAtomically goes through for `path`.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& path);
};

} // namespace engine

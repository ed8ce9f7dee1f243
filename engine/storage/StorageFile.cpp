/*
 * Reads and writes whole files through POSIX calls, turning failures into return values and an
 * error text. WriteAtomically runs CreateTemporary, WriteAll, fsync, rename and SyncFolder in that
 * order, while Write goes straight into the target. Read separates faults of the file from faults
 * of the moment, so that a caller can choose between SetAside and leaving the file alone.
 * SweepStaleTemporaries recognises leftovers by the name CreateTemporary builds, so the two must
 * change together.
 */
#include "engine/storage/StorageFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
constexpr int kTemporaryAttempts = 100;

// The code is taken by value, so building the text cannot disturb it the way it could disturb
// errno.
std::string Describe(const std::filesystem::path& path, int code) { return path.string() + ": " + std::strerror(code); }

// Errors of the moment (of this process or the machine), not of the file that was opened.
bool IsPassing(int code) {
    return code == EMFILE || code == ENFILE || code == ENOMEM || code == EINTR || code == EAGAIN || code == EIO ||
           code == ENOBUFS;
}

// Flushes the folder entry too, so that the rename itself survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare name such as "save.json" has an empty parent path, which stands for the current
    // folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported: by now the rename has succeeded and the new file is in place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A name nobody could have planted in advance, made exclusively: an existing file, link or FIFO of
// that name makes the attempt fail rather than be written through.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary, std::string& error) {
    // The counter keeps names apart within the process and the salt makes them hard to predict.
    // XOR with a fixed salt maps different counts to different numbers, so no name repeats until
    // the counter wraps.
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        // For "prefs.json", process 412 and number 77 this gives "prefs.json.tmp-412-77", the form
        // TemporaryOwner takes apart.
        temporary = StorageFile::TemporaryFor(path);
        temporary += "-" + std::to_string(::getpid()) + "-" + std::to_string(salt ^ counter++);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        // Only a taken name is worth another try; a missing folder or a full disk would not be
        // cured by a new name.
        if (errno != EEXIST) {
            error = Describe(temporary, errno);
            return -1;
        }
    }
    error = path.string() + ": no free temporary file name beside it";
    return -1;
}

bool AllDigits(const std::string& text) {
    // Ten digits are enough for the largest 32-bit unsigned number, 4294967295, and the limit
    // keeps the text short enough for std::stol where long has 64 bits.
    return !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The process id of "<name>.tmp-<pid>-<n>", or 0 when the name is not of that form.
long TemporaryOwner(const std::string& name) {
    // The last marker counts, so a target whose own name contains ".tmp-" is still parsed
    // correctly. At position 0 there would be no target name before it.
    std::size_t tmp = name.rfind(".tmp-");
    if (tmp == std::string::npos || tmp == 0) return 0;
    // Skips the five characters of the marker: "prefs.json.tmp-412-77" leaves "412-77", split at
    // the first dash into process 412 and number 77.
    std::string rest = name.substr(tmp + 5);
    std::size_t dash = rest.find('-');
    if (dash == std::string::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1))) return 0;
    long pid = std::stol(rest.substr(0, dash));
    // Keeps the result a positive 32-bit process id; kill would take 0 as the caller's own process
    // group.
    return pid > 0 && pid <= 0x7fffffffL ? pid : 0;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int& code) {
    while (size > 0) {
        // write may accept only part of the data. If it takes 4096 of 10000 bytes, the next round
        // starts 4096 further on with 5904 left.
        ssize_t wrote = ::write(fd, data, size);
        if (wrote < 0) {
            // A signal arrived before anything was written, so the same request is repeated.
            if (errno == EINTR) continue;
            code = errno;
            return false;
        }
        data += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return true;
}
} // namespace

std::filesystem::path StorageFile::TemporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool StorageFile::WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                  std::string& error) {
    std::filesystem::path temporary;
    int fd = CreateTemporary(path, temporary, error);
    if (fd < 0) return false;
    int code = 0;
    bool ok = WriteAll(fd, bytes.data(), bytes.size(), code);
    // Must come before the rename, or a power cut could leave the target's name on a file whose
    // data never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        code = errno;
    }
    // Closed in either case to give the descriptor back, but its error counts only when nothing
    // failed earlier, so the first cause is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Described before the unlink, which may overwrite errno.
        error = Describe(path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!ok) {
        error = Describe(temporary, code ? code : EIO);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool StorageFile::Write(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    // The old content is gone as soon as this succeeds, so unlike WriteAtomically a later failure
    // cannot bring it back.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = Describe(path, errno);
        return false;
    }
    int code = 0;
    bool ok = WriteAll(fd, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), code);
    // A pipe or a terminal cannot be synced, and need not be.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        ok = false;
        code = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) error = Describe(path, code ? code : EIO);
    return ok;
}

bool StorageFile::WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    return WriteAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), error);
}

StorageFile::ReadResult StorageFile::Read(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                                          std::string& error, std::size_t maxBytes) {
    bytes.clear();
    // Non-blocking, so that a FIFO of that name cannot stall the game before it is refused.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int code = errno;
        error = Describe(path, code);
        // A missing parent folder gives ENOENT too. Otherwise a refused permission (EACCES) ends
        // as Unreadable, and running out of descriptors (EMFILE) as Failed.
        if (code == ENOENT) return ReadResult::Missing;
        return IsPassing(code) ? ReadResult::Failed : ReadResult::Unreadable;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read below.
    if (::fstat(fd, &info) != 0) {
        error = Describe(path, errno);
        ::close(fd);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path.string() + ": not a regular file";
        ::close(fd);
        return ReadResult::Unreadable;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return ReadResult::Unreadable;
    }
    std::uint8_t chunk[8192];
    ReadResult result = ReadResult::Read;
    while (true) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Describe(path, errno);
            result = ReadResult::Failed; // a regular file opened fine: the fault is the moment's
            break;
        }
        if (got == 0) break;
        // Checked again while reading, since the file may have grown after fstat. A file of
        // exactly maxBytes still passes.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            error = path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
            result = ReadResult::Unreadable;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    // A partial read is not handed out: the caller gets the whole content or nothing.
    if (result != ReadResult::Read) bytes.clear();
    return result;
}

int StorageFile::SweepStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code code;
    std::filesystem::directory_iterator entries(folder, code);
    int swept = 0;
    // A folder that cannot be opened sets the code, so the loop is skipped and 0 returned; an
    // error on the way ends the sweep early.
    for (; !code && entries != std::filesystem::directory_iterator(); entries.increment(code)) {
        const std::filesystem::path& file = entries->path();
        // Signal 0 only asks whether the process exists. ESRCH means it is gone; EPERM means it
        // runs under another user, so its file stays.
        long pid = TemporaryOwner(file.filename().string());
        // A live owner may be writing it right now (another instance on the same folder).
        const bool ownerGone = pid != 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        std::error_code kind;
        if (ownerGone && entries->is_regular_file(kind) && ::unlink(file.c_str()) == 0) ++swept;
    }
    return swept;
}

std::filesystem::path StorageFile::SetAside(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? std::string(".bad") : ".bad-" + std::to_string(n);
        struct stat info {};
        // lstat looks at a link itself, so even a dangling link counts as a taken name. This
        // matters because the rename below would replace what it finds there.
        if (::lstat(aside.c_str(), &info) == 0) continue;
        // With any other error it is unknown whether the name is free, so the file is left where
        // it is.
        if (errno != ENOENT) {
            error = Describe(aside, errno);
            return {};
        }
        std::filesystem::rename(path, aside, code);
        if (code) {
            error = path.string() + ": " + code.message();
            return {};
        }
        return aside;
    }
    // Reached once all 999 names, from ".bad" to ".bad-999", are taken.
    error = path.string() + ": too many bad copies kept already";
    return {};
}

} // namespace engine

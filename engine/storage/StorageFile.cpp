#include "engine/storage/StorageFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {
std::string Describe(const std::filesystem::path& path, int code) { return path.string() + ": " + std::strerror(code); }

// Flushes the folder entry too, so that the rename itself survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAll(const std::filesystem::path& path, const void* data, std::size_t size, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = Describe(path, errno);
        return false;
    }
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    int code = ok ? 0 : errno;
    if (ok && std::fflush(file) != 0) {
        ok = false;
        code = errno;
    }
    if (ok && ::fsync(::fileno(file)) != 0) {
        ok = false;
        code = errno;
    }
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) error = Describe(path, code ? code : EIO);
    return ok;
}
} // namespace

std::filesystem::path StorageFile::TemporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool StorageFile::WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                  std::string& error) {
    std::filesystem::path temporary = TemporaryFor(path);
    if (!WriteAll(temporary, bytes.data(), bytes.size(), error)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe(path, errno);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool StorageFile::WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    return WriteAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), error);
}

bool StorageFile::Read(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error,
                       std::size_t maxBytes) {
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = Describe(path, errno);
        return false;
    }
    std::uint8_t chunk[8192];
    bool ok = true;
    while (true) {
        std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got > 0 && bytes.size() + got > maxBytes) {
            error = path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk) {
            if (std::ferror(file)) {
                error = Describe(path, errno ? errno : EIO);
                ok = false;
            }
            break;
        }
    }
    std::fclose(file);
    if (!ok) bytes.clear();
    return ok;
}

std::filesystem::path StorageFile::SetAside(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? std::string(".bad") : ".bad-" + std::to_string(n);
        if (std::filesystem::exists(aside, code)) continue;
        std::filesystem::rename(path, aside, code);
        if (code) {
            error = path.string() + ": " + code.message();
            return {};
        }
        return aside;
    }
    error = path.string() + ": too many bad copies kept already";
    return {};
}

} // namespace engine

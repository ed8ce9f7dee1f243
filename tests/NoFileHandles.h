#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

// Until the end of its scope the process has no file handle left: every open fails with EMFILE, as
// when a long run or a small `ulimit -n` has used them all.
class NoFileHandles {
public:
    static constexpr rlim_t kLimit = 256;

    NoFileHandles() {
        ::getrlimit(RLIMIT_NOFILE, &_old);
        rlimit low = _old;
        if (low.rlim_cur > kLimit) low.rlim_cur = kLimit;
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (rlim_t i = 0; i < kLimit; ++i) {
            int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) break;
            _taken.push_back(fd);
        }
    }
    ~NoFileHandles() {
        for (int fd : _taken) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &_old);
    }
    NoFileHandles(const NoFileHandles&) = delete;
    NoFileHandles& operator=(const NoFileHandles&) = delete;

private:
    rlimit _old{};
    std::vector<int> _taken;
};

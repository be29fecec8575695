// A file system that takes no more, for tests of files written whole or not
// at all: the process's file size limit, which binds root as well.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace testsupport {

// Files may grow to `bytes` for the scope: a write beyond fails with EFBIG
// ("File too large") after the bytes that still fit, as on a disk that fills
// up during the writing, instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

} // namespace testsupport

#pragma once
// A disk that fills up part-way, for any user (root too): the process's file-size limit
// stops a write beyond it, and the signal that would end the process is ignored, so the
// write fails as on a full disk.
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int);
};

}  // namespace testing_support

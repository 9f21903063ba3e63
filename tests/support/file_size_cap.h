#pragma once
// Makes the disk look full to the store: caps the size of any file this process writes.
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = saved_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() { Lift(); }
    void Lift() {
        if (lifted_) return;
        lifted_ = true;
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool lifted_ = false;
};

// The size of the largest file in `dir`: a cap there lets nothing grow.
inline rlim_t LargestFile(const TempDir& dir) {
    std::uintmax_t largest = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir.Path())) largest = std::max(largest, f.file_size());
    return static_cast<rlim_t>(largest);
}

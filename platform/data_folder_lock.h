#pragma once
// One copy of the game per data folder. Two copies writing one store overwrite each other's whole values,
// last writer winning, so the first copy holds an exclusive lock on a file in the folder for as long as it
// runs. The kernel releases it when the process ends in any way, a crash or a kill included, so a stale
// lock never keeps the player out.
#include <string>

namespace eng {

enum class FolderLockResult { Held, HeldByAnother, Failed };

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `folder` (which must exist) without waiting. On Failed, `why` says what went wrong.
    FolderLockResult Acquire(const std::string& folder, std::string& why);
    bool held() const { return fd_ >= 0; }

    static constexpr const char* kFileName = "prefs.lock";

private:
    int fd_ = -1;
};

}  // namespace eng

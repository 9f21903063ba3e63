#pragma once
// One copy of the game per data folder. Two copies writing one store overwrite each other's whole values,
// last writer winning, so the first copy holds an exclusive lock for as long as it runs. The kernel releases
// it when the process ends in any way, a crash or a kill included, so a stale lock never keeps the player out.
//
// Two locks are taken: on the file prefs.lock in the folder (what every version of the game takes) and on the
// folder itself. The folder's lock cannot be spoilt by what lies in the folder: a prefs.lock that is a
// directory, a symlink or another user's file still leaves the folder lockable, so a copy never has to play
// without a lock. A copy that holds neither does not play.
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

    // Takes the locks of `folder` (which must exist) without waiting. Held when at least one of them is held
    // and another copy holds neither; `why` then says which one could not be taken, if any. On Failed,
    // `why` says what went wrong with both.
    FolderLockResult Acquire(const std::string& folder, std::string& why);
    bool held() const { return fileFd_ >= 0 || folderFd_ >= 0; }

    static constexpr const char* kFileName = "prefs.lock";

private:
    void Release();
    int fileFd_ = -1;
    int folderFd_ = -1;
};

}  // namespace eng

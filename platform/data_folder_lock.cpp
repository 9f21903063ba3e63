/*
 * Takes two non-blocking flock locks, the folder first and then the file in it, and keeps their
 * descriptors open as the proof of holding them. A lock held elsewhere ends the attempt at once,
 * while any other failure is tolerated as long as one lock succeeds. Moves hand the descriptors
 * over and leave -1 behind, so each is closed by one owner.
 */
#include "platform/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {
namespace {

// ByAnother means a lock is held elsewhere; No means opening or locking failed for another reason.
enum class Taken { Yes, ByAnother, No };

// An exclusive lock on what `fd` opened, without waiting; the descriptor is closed unless the lock is held.
Taken LockOrClose(int fd, const std::string& what, std::string& why) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Taken::Yes;
    // Saved first because close may overwrite errno.
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return Taken::ByAnother;
    why = "cannot lock " + what + " (" + std::strerror(error) + ")";
    return Taken::No;
}

// The lock file: never followed through a symlink, never inherited by anything the game starts (a child
// could otherwise keep the folder locked after the game ends).
Taken LockFile(const std::string& path, int& fd, std::string& why) {
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = "cannot open " + path + " (" + std::strerror(errno) + ")";
        return Taken::No;
    }
    const Taken taken = LockOrClose(fd, path, why);
    // LockOrClose has already closed the descriptor, and -1 keeps the caller from closing the
    // number again.
    if (taken != Taken::Yes) fd = -1;
    return taken;
}

Taken LockFolder(const std::string& folder, int& fd, std::string& why) {
    fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open the folder " + folder + " (" + std::strerror(errno) + ")";
        return Taken::No;
    }
    const Taken taken = LockOrClose(fd, "the folder " + folder, why);
    if (taken != Taken::Yes) fd = -1;
    return taken;
}

}  // namespace

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    // Closing the descriptor is what gives up the lock; there is no separate unlock.
    if (fileFd_ >= 0) close(fileFd_);
    if (folderFd_ >= 0) close(folderFd_);
    fileFd_ = folderFd_ = -1;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fileFd_(std::exchange(other.fileFd_, -1)), folderFd_(std::exchange(other.folderFd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fileFd_ = std::exchange(other.fileFd_, -1);
        folderFd_ = std::exchange(other.folderFd_, -1);
    }
    return *this;
}

FolderLockResult DataFolderLock::Acquire(const std::string& folder, std::string& why) {
    // flock ties a lock to each separate open, so without this, acquiring the same folder again
    // would meet this object's own lock and report HeldByAnother.
    Release();
    std::string folderWhy, fileWhy;
    int folderFd = -1, fileFd = -1;
    const Taken folderTaken = LockFolder(folder, folderFd, folderWhy);
    if (folderTaken == Taken::ByAnother) return FolderLockResult::HeldByAnother;
    const Taken fileTaken = LockFile(folder + "/" + kFileName, fileFd, fileWhy);
    if (fileTaken == Taken::ByAnother) {
        // The folder's lock may already be held here and must not outlast a refused attempt.
        if (folderFd >= 0) close(folderFd);
        return FolderLockResult::HeldByAnother;
    }
    if (folderTaken == Taken::No && fileTaken == Taken::No) {
        why = fileWhy + "; " + folderWhy;
        return FolderLockResult::Failed;
    }
    // Empty when both locks were taken, which clears any older text; the HeldByAnother returns
    // leave it untouched.
    why = fileTaken == Taken::No ? fileWhy : folderTaken == Taken::No ? folderWhy : "";
    folderFd_ = folderFd;
    fileFd_ = fileFd;
    return FolderLockResult::Held;
}

}  // namespace eng

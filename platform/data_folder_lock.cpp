#include "platform/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLockResult DataFolderLock::Acquire(const std::string& folder, std::string& why) {
    const std::string path = folder + "/" + kFileName;
    // Not inherited by anything the game starts, so a child can never keep the folder locked after it.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = "cannot open " + path + " (" + std::strerror(errno) + ")";
        return FolderLockResult::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return FolderLockResult::HeldByAnother;
        why = "cannot lock " + path + " (" + std::strerror(error) + ")";
        return FolderLockResult::Failed;
    }
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
    return FolderLockResult::Held;
}

}  // namespace eng

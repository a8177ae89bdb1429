#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace vorda {

namespace {

// Not inherited by a program started from this one (the help viewer), which
// would otherwise keep the folder locked after the program ends. Never blocks
// on a FIFO standing at the name, and never follows a link out of the folder.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

int OpenLockFile(const std::string& path) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM && errno != EISDIR)) return fd;
  // A folder the user may only read: flock needs no write access, so an
  // existing lock file still serves.
  do {
    fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  if (folder.empty()) {
    error_ = ENOENT;
    return;
  }
  fd_ = OpenLockFile(JoinPath(folder, kLockFileName));
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat st {};
  const bool stated = ::fstat(fd_, &st) == 0;
  if (!stated || !S_ISREG(st.st_mode)) {
    error_ = stated ? EINVAL : errno;
    ::close(fd_);
    fd_ = -1;
    return;
  }
  int locked = -1;
  do {
    locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    state_ = FolderLockState::Held;
    return;
  }
  error_ = errno;
  state_ = errno == EWOULDBLOCK ? FolderLockState::HeldByOther : FolderLockState::Unavailable;
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  // Closing the only descriptor of the open file gives the lock back.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vorda

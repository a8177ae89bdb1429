#pragma once
// The lock that lets one copy of the program at a time work on a folder. Every
// copy started from a folder reads and rewrites the same files there (the ini
// files, the accounts, the settings, the notebooks), so a second copy would
// silently write its old state over the first one's at its close.
//
// The lock is a flock on "vorda40.lock" in the folder. The system drops it when
// the process ends, however it ends, so a crash leaves nothing stale; and the
// file itself is never deleted, since an unlink races with the next start
// (which may already hold a lock on the file just unlinked).
#include <string>

namespace vorda {

inline constexpr const char* kLockFileName = "vorda40.lock";

enum class FolderLockState {
  Held,         // this process holds the folder's lock
  HeldByOther,  // another copy holds it
  Unavailable,  // no lock to be had: no lock file and a folder that can't get one, or no locks on its file system
};

class FolderLock {
 public:
  // Tries once to take the lock of `folder`, without waiting. An empty folder
  // (one that isn't known) gives Unavailable: never the current folder's lock.
  explicit FolderLock(const std::string& folder);
  // Gives the lock back (the process's end does the same).
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  FolderLockState State() const { return state_; }
  bool Held() const { return state_ == FolderLockState::Held; }
  // The system's error number when Unavailable.
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  FolderLockState state_ = FolderLockState::Unavailable;
  int error_ = 0;
};

}  // namespace vorda

#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/temp_dir.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A process of its own that takes the folder's lock, tells the test, and then
// waits to be killed or let go (its end of `release` closed).
class LockHolder {
 public:
  explicit LockHolder(const std::string& folder) {
    int ready[2];
    int release[2];
    EXPECT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(release, O_CLOEXEC), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      auto* lock = new FolderLock(folder);  // never given back: the process's end alone does that
      const char state = static_cast<char>('0' + static_cast<int>(lock->State()));
      if (::write(ready[1], &state, 1) != 1) ::_exit(2);
      char byte = 0;
      while (::read(release[0], &byte, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char state = 0;
    EXPECT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    state_ = static_cast<FolderLockState>(state - '0');
  }
  ~LockHolder() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }
  FolderLockState State() const { return state_; }
  // Lets it end by itself; its exit status.
  int End() {
    ::close(release_);
    release_ = -1;
    return Wait();
  }
  // Kills it; true when the signal ended it.
  bool Kill() {
    ::kill(pid_, SIGKILL);
    const int status = Wait();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    return status;
  }
  pid_t pid_ = -1;
  int release_ = -1;
  FolderLockState state_ = FolderLockState::Unavailable;
};

TEST(FolderLockTest, OneHolderAtATimeAndTheLockFileStays) {
  TempDir dir;
  {
    FolderLock first(dir.path());
    EXPECT_EQ(first.State(), FolderLockState::Held);
    FolderLock second(dir.path());
    EXPECT_EQ(second.State(), FolderLockState::HeldByOther);
  }
  FolderLock again(dir.path());
  EXPECT_EQ(again.State(), FolderLockState::Held);
  EXPECT_TRUE(fs::is_regular_file(dir.path() + "/vorda40.lock"));
}

TEST(FolderLockTest, AnotherProcessHoldsItUntilItEndsOrIsKilled) {
  TempDir dir;
  TempDir other;
  {
    LockHolder holder(dir.path());
    ASSERT_EQ(holder.State(), FolderLockState::Held);
    EXPECT_EQ(FolderLock(dir.path()).State(), FolderLockState::HeldByOther);
    EXPECT_EQ(FolderLock(other.path()).State(), FolderLockState::Held);  // another folder is free
    EXPECT_EQ(holder.End(), 0);
    EXPECT_EQ(FolderLock(dir.path()).State(), FolderLockState::Held);
  }
  LockHolder holder(dir.path());
  ASSERT_EQ(holder.State(), FolderLockState::Held);
  ASSERT_TRUE(holder.Kill());
  EXPECT_EQ(FolderLock(dir.path()).State(), FolderLockState::Held);
  EXPECT_TRUE(fs::is_regular_file(dir.path() + "/vorda40.lock"));
}

TEST(FolderLockTest, AProgramStartedFromTheHolderDoesNotKeepIt) {
  TempDir dir;
  auto lock = std::make_unique<FolderLock>(dir.path());
  ASSERT_TRUE(lock->Held());
  // The write end closes when the child has started the other program.
  int started[2];
  ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sleep", "sleep", "3600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(started[1]);
  char byte = 0;
  EXPECT_EQ(::read(started[0], &byte, 1), 0);
  ::close(started[0]);
  lock.reset();
  EXPECT_EQ(FolderLock(dir.path()).State(), FolderLockState::Held);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the other program did not start";
}

TEST(FolderLockTest, WhereNoLockCanBeHadItSaysSo) {
  TempDir dir;
  // A folder that isn't known is never taken for the current one.
  EXPECT_EQ(FolderLock("").State(), FolderLockState::Unavailable);
  EXPECT_FALSE(fs::exists("vorda40.lock"));
  EXPECT_EQ(FolderLock(dir.path() + "/missing").State(), FolderLockState::Unavailable);
  // Something else standing at the lock file's name is left as it is.
  fs::create_directory(dir.path() + "/vorda40.lock");
  EXPECT_EQ(FolderLock(dir.path()).State(), FolderLockState::Unavailable);
  EXPECT_TRUE(fs::is_directory(dir.path() + "/vorda40.lock"));
  TempDir linked;
  fs::create_symlink(dir.path() + "/elsewhere", linked.path() + "/vorda40.lock");
  EXPECT_EQ(FolderLock(linked.path()).State(), FolderLockState::Unavailable);
  EXPECT_FALSE(fs::exists(dir.path() + "/elsewhere"));
}

}  // namespace
}  // namespace vorda

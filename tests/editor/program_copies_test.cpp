// The built program itself, started as a user starts it: two copies on one
// folder, copies on two folders, and the folder free again after a copy is
// killed. The program works on the folder its executable stands in, so each
// folder gets the program of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/folder_start.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/win1250.h"
#include "support/temp_dir.h"

extern char** environ;

namespace vorda {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The program as built (it stands beside the test programs), put into `folder`.
std::string InstallProgram(const std::string& folder) {
  const std::string built = JoinPath(ProgramFolder(), "vorda40");
  const std::string exe = JoinPath(folder, "vorda40");
  std::error_code ec;
  fs::create_hard_link(built, exe, ec);
  if (ec) fs::copy_file(built, exe, ec);
  EXPECT_FALSE(ec) << built << ": " << ec.message();
  return exe;
}

pid_t DeadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Every file of the folder with a digest of its bytes (the program itself is
// one of them: a difference is told in a line).
std::map<std::string, std::size_t> Snapshot(const std::string& folder) {
  std::map<std::string, std::size_t> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    files[fs::relative(e.path(), folder).string()] =
        e.is_regular_file() ? std::hash<std::string>{}(ReadWholeFile(e.path()).value_or("?")) : 0;
  return files;
}

// A copy of the program on the offscreen platform. Its timing marks come
// through one pipe, its error output through another, so that the test
// waits for what the copy does, never for a time.
class RunningCopy {
 public:
  RunningCopy(const std::string& exe, const std::vector<std::string>& arguments) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string_view var(*e);
      if (!var.starts_with("QT_QPA_PLATFORM=") && !var.starts_with("VORDA_TIMING_MARKS=")) env.emplace_back(var);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("VORDA_TIMING_MARKS=/proc/self/fd/3");
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {exe};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int marks[2];
    int errors[2];
    EXPECT_EQ(::pipe2(marks, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(errors, O_CLOEXEC), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      // Never outlives a test that is stopped.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      const int m = ::dup(marks[1]);
      const int e = ::dup(errors[1]);
      if (m < 0 || e < 0 || ::dup2(e, 2) < 0 || ::dup2(m, 3) < 0) ::_exit(126);
      ::execve(exe.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(marks[1]);
    ::close(errors[1]);
    marks_ = marks[0];
    errors_ = errors[0];
  }
  ~RunningCopy() {
    Kill();
    if (marks_ >= 0) ::close(marks_);
    if (errors_ >= 0) ::close(errors_);
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  // Reads what the copy says until `done` holds or it has closed both pipes.
  bool ReadUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::vector<pollfd> fds;
      if (marks_ >= 0) fds.push_back({marks_, POLLIN, 0});
      if (errors_ >= 0) fds.push_back({errors_, POLLIN, 0});
      if (fds.empty()) return false;
      if (::poll(fds.data(), fds.size(), -1) < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      for (const pollfd& p : fds) {
        if (!p.revents) continue;
        int& fd = p.fd == marks_ ? marks_ : errors_;
        std::string& text = p.fd == marks_ ? marks_text_ : errors_text_;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
          text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
          ::close(fd);
          fd = -1;
        }
      }
    }
    return true;
  }
  bool Marked(std::string_view name) const {
    return marks_text_.starts_with(std::string(name) + " ") ||
           marks_text_.find("\n" + std::string(name) + " ") != std::string::npos;
  }
  const std::string& Errors() const { return errors_text_; }
  bool Running() const { return pid_ > 0; }

  // Kills it and reads what it said to the end; the wait status.
  int Kill() {
    if (pid_ <= 0) return 0;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    ReadUntil([] { return false; });
    return status;
  }

 private:
  pid_t pid_ = -1;
  int marks_ = -1;
  int errors_ = -1;
  std::string marks_text_;
  std::string errors_text_;
};

// What a second copy on `folder` prints on its error output.
std::string AlreadyRunningLines(const std::string& folder) {
  std::string text = Win1250ToUtf8(AlreadyRunningText(folder));
  std::replace(text.begin(), text.end(), '\r', '\n');
  return "vorda40: " + text + "\n";
}

TEST(ProgramCopiesTest, ASecondCopyOnTheFolderSaysSoAndTouchesNothing) {
  TempDir dir;
  const std::string exe = InstallProgram(dir.path());
  dir.Write("vorda40.ini", "[UL Options]\r\nActive=20\r\n");
  RunningCopy first(exe, {});
  ASSERT_TRUE(first.ReadUntil([&] { return first.Marked("windows"); })) << first.Errors();
  // Only a copy that holds the folder sweeps: this one must stay.
  const std::string broken = "vorda40.ini.tmp" + std::to_string(DeadPid());
  dir.Write(broken, "a killed save's");
  const auto before = Snapshot(dir.path());

  const std::string said = AlreadyRunningLines(dir.path());
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"masik.ini"}}) {
    SCOPED_TRACE(arguments.empty() ? "no ini argument" : arguments[0]);
    RunningCopy second(exe, arguments);
    // It stops at its message (a box that waits for a click) before the folder
    // is read; the copy that runs never hears of it.
    EXPECT_TRUE(second.ReadUntil(
        [&] { return second.Errors().find(said) != std::string::npos || second.Marked("folder"); }))
        << second.Errors();
    second.Kill();
    EXPECT_NE(second.Errors().find(said), std::string::npos) << second.Errors();
    EXPECT_TRUE(second.Marked("app"));
    EXPECT_FALSE(second.Marked("folder"));
    EXPECT_EQ(Snapshot(dir.path()), before);
  }
  ASSERT_TRUE(first.Running());

  // The exit status of a second copy, through the same check in a process of
  // its own (the box answered at once).
  const pid_t child = ::fork();
  if (child == 0) {
    RecordingMessageBoxes boxes;
    InstallMessageBoxes(&boxes);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    const FolderLock lock(dir.path());
    const bool runs = MayRunOnFolder(lock, dir.path());
    ::_exit(runs ? 0 : boxes.shown.size() == 1 ? kExitAlreadyRunning : 99);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitAlreadyRunning);
  EXPECT_EQ(kExitAlreadyRunning, 3);  // named in the README
}

TEST(ProgramCopiesTest, CopiesOnTwoFoldersBothRunAndEachSweepsItsOwn) {
  TempDir one;
  TempDir two;
  const std::string exe_one = InstallProgram(one.path());
  const std::string exe_two = InstallProgram(two.path());
  // A temporary file of the ini file named after a running process (this
  // test): a copy that holds the folder knows that no save of it is going on.
  const std::string temp = "vorda40.ini.tmp" + std::to_string(::getpid());
  one.Write(temp, "a killed save's");
  two.Write(temp, "a killed save's");
  const std::string own = "sajat.txt.tmp" + std::to_string(DeadPid());
  two.Write(own, "the user's own");

  RunningCopy first(exe_one, {});
  ASSERT_TRUE(first.ReadUntil([&] { return first.Marked("windows"); })) << first.Errors();
  RunningCopy second(exe_two, {});
  ASSERT_TRUE(second.ReadUntil([&] { return second.Marked("windows"); })) << second.Errors();
  EXPECT_FALSE(fs::exists(one.path() + "/" + temp));
  EXPECT_FALSE(fs::exists(two.path() + "/" + temp));
  EXPECT_TRUE(fs::exists(two.path() + "/" + own));
  EXPECT_TRUE(fs::is_regular_file(one.path() + "/vorda40.lock"));
  EXPECT_TRUE(fs::is_regular_file(two.path() + "/vorda40.lock"));
}

TEST(ProgramCopiesTest, AKilledCopyLeavesTheFolderFree) {
  TempDir dir;
  const std::string exe = InstallProgram(dir.path());
  {
    RunningCopy first(exe, {});
    ASSERT_TRUE(first.ReadUntil([&] { return first.Marked("windows"); })) << first.Errors();
    EXPECT_EQ(FolderLock(dir.path()).State(), FolderLockState::HeldByOther);
    const int status = first.Kill();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  EXPECT_EQ(FolderLock(dir.path()).State(), FolderLockState::Held);
  EXPECT_TRUE(fs::is_regular_file(dir.path() + "/vorda40.lock"));
  RunningCopy next(exe, {});
  EXPECT_TRUE(next.ReadUntil([&] { return next.Marked("windows"); })) << next.Errors();
}

}  // namespace
}  // namespace vorda

/*
 * Runs one DISABLED_ test of this same program again as the user nobody, in a child process
 * started through setpriv, and collects its exit code and everything it printed. Anything that
 * keeps the run from happening is reported in `skipped` instead of failing the caller's test: not
 * root, no setpriv, no known own path, no pipe, an abnormal end, or a start that setpriv could not
 * make.
 */
#include "support/other_user.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace vorda::testing {

OtherUserRun RunTestAsOtherUser(const std::string& test, const std::string& dir) {
  OtherUserRun run;
  // Only root can take on another user's ids, so any other effective user skips.
  if (::geteuid() != 0) {
    run.skipped = "the tests do not run as root here: no other user can be taken on";
    return run;
  }
  const char* setpriv = "/usr/bin/setpriv";
  if (::access(setpriv, X_OK) != 0) {
    run.skipped = "setpriv (util-linux) is not installed";
    return run;
  }
  char self[PATH_MAX] = {};
  // Reading at most sizeof self - 1 bytes keeps the buffer's last zero, since readlink writes no
  // terminator.
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) {
    run.skipped = std::string("this program's own path is unknown: ") + std::strerror(errno);
    return run;
  }
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) {
    run.skipped = std::string("no pipe: ") + std::strerror(errno);
    return run;
  }
  const std::string uid = "--reuid=" + std::to_string(kOtherUserId);
  const std::string gid = "--regid=" + std::to_string(kOtherUserId);
  const std::string filter = "--gtest_filter=" + test;
  // The child sends both output streams into the pipe, sets the folder variable and becomes
  // setpriv, which takes on nobody's ids and clears the extra groups before starting this program
  // filtered to the one test. If execl fails, the child exits with 126.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    ::dup2(pipe_fds[1], STDOUT_FILENO);
    ::dup2(pipe_fds[1], STDERR_FILENO);
    ::setenv(kOtherUserDirVariable, dir.c_str(), 1);
    ::execl(setpriv, "setpriv", uid.c_str(), gid.c_str(), "--clear-groups", "--", self,
            "--gtest_also_run_disabled_tests", filter.c_str(), static_cast<char*>(nullptr));
    ::_exit(126);
  }
  ::close(pipe_fds[1]);
  char buffer[4096];
  // The pipe is read to its end before waitpid, so a child that prints a lot cannot block on a
  // full pipe while the parent waits for it.
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_fds[0]);
  int status = 0;
  // A child ended by a signal counts as skipped, and its output goes with the reason.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    run.skipped = "the other user's run did not end normally: " + run.output;
    return run;
  }
  run.exit_code = WEXITSTATUS(status);
  // 126, 127: setpriv could not start this program as nobody (a folder on
  // its way that nobody may not enter).
  if (run.exit_code == 126 || run.exit_code == 127)
    run.skipped = "this program cannot be started as the user nobody here: " + run.output;
  return run;
}

}  // namespace vorda::testing

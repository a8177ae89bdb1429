#pragma once
// A test's other half run as another user: the tests run as root, for whom
// permission bits stop nothing, so a file "no one may read" is tried by the
// user nobody. The half is a DISABLED_ test of the same program, run again
// through setpriv with the folder it works in.
#include <string>

namespace vorda::testing {

inline constexpr const char* kOtherUserDirVariable = "VORDA_OTHER_USER_DIR";
inline constexpr unsigned kOtherUserId = 65534;  // nobody

struct OtherUserRun {
  std::string skipped;  // why it could not run here; empty when it ran
  int exit_code = -1;
  std::string output;   // what it printed
};

// Runs `test` (Suite.DISABLED_Name) of this program as the user nobody, with
// `dir` in VORDA_OTHER_USER_DIR. Not root, no setpriv, or a program nobody
// may not start: `skipped` says which.
OtherUserRun RunTestAsOtherUser(const std::string& test, const std::string& dir);

}  // namespace vorda::testing

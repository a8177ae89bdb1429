#pragma once
// The folder the program's executable stands in: where it keeps its ini file,
// its configuration, the game's data and the mail module. Worked out once, from
// /proc/self/exe, and the same answer is given for the rest of the run.
#include <string>

namespace vorda {

// The folder without a trailing "/"; empty when it can't be known (no /proc).
// Callers never fall back to the current folder: that would read, write or
// load whatever stands where the program happened to be started.
const std::string& ProgramFolder();

}  // namespace vorda

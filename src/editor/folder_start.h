#pragma once
// What a copy of the program checks in its folder before it reads anything
// there: that no other copy works on the folder, and which saves of an earlier
// run were broken off (the program killed, the machine switched off) between
// writing a file's new content and putting it in place.
#include <string>
#include <vector>

#include "platform/folder_lock.h"

namespace vorda {

// The exit status of a copy that did not start because another one runs from
// its folder.
inline constexpr int kExitAlreadyRunning = 3;

// The message of that copy (Windows-1250); `folder` as the system names it.
std::string AlreadyRunningText(const std::string& folder);

// Whether this copy may go on with `program_dir`, whose lock `lock` tried to
// take. When another copy holds it, the message goes to stderr and into a box,
// and nothing of the folder has been read or written. Without any lock to be
// had the program runs as it would without one.
bool MayRunOnFolder(const FolderLock& lock, const std::string& program_dir);

// A file of the program whose save was broken off.
struct BrokenSave {
  std::string file;   // as the user knows it: "vorda40.ini", "notesz/1234.not"
  bool kept = false;  // the file stands, with what it held before that save
  bool mail = false;  // an e-mail order file, the one that is sent
};

// Removes the temporary files that broken-off saves of the program's own files
// left: the ini file at `ini_path`, SZAMLAK.CFG, beallit.cfg, the sheets
// ("*.ul"), the e-mail order files ("*.emv") and the notebooks
// ("notesz/*.not"). While this copy holds the folder's lock (`lock_held`) no
// other copy can be writing one, so all of them go; otherwise only those of
// processes that no longer run. Any other file is never touched. Gives each
// file whose temporary file was removed, once, the ini file first.
std::vector<BrokenSave> SweepBrokenSaves(const std::string& program_dir, const std::string& ini_path, bool lock_held);

// The one message that names them (Windows-1250); empty when there are none.
std::string BrokenSavesText(const std::vector<BrokenSave>& broken);

}  // namespace vorda

/*
 * Checks a program folder at start-up: whether another copy holds its lock, and which saves of an
 * earlier run were broken off. MayRunOnFolder reports a lock held by another copy both to stderr
 * and in a message box. SweepBrokenSaves looks for leftover temporary files in three places, in
 * order: beside the real ini file, in the program folder, and in its notesz subfolder. All three
 * go through TempFilesIn, which parses entry names with ParseSaveTempName and keeps those whose
 * target a predicate accepts. A shared set of handled paths stops a temporary file from being
 * reported twice, and BrokenSavesText turns the result into one message.
 */
#include "editor/folder_start.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <system_error>

#include "data/text.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/win1250.h"

namespace vorda {

namespace fs = std::filesystem;

namespace {

// Compares each character through LowerCaseChar; strings of different lengths never match.
bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerCaseChar(a[i]) != LowerCaseChar(b[i])) return false;
  return true;
}

// A name with something before the extension `ext` (".ul"), in any case.
bool HasExtension(std::string_view name, std::string_view ext) {
  // The strict size test needs at least one character before the extension: "X.UL" matches ".ul",
  // but ".ul" alone does not.
  return name.size() > ext.size() && SameNoCase(name.substr(name.size() - ext.size()), ext);
}

// Uses lstat, so a symbolic link is not taken for a regular file even when it points to one.
bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Uses stat, which follows links, so a link whose target is gone counts as absent.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// The temporary files of saves in `folder` whose target `ours` accepts, as
// paths, with the target's path.
struct TempFile {
  // The full path of the temporary file, made by joining the folder and the entry name.
  std::string path;
  std::string target;  // the name of the file the save was to replace
};

// A folder that cannot be opened gives an empty list. Entries whose name does not parse as a
// save's temporary name, or whose target `ours` rejects, are skipped.
template <typename Ours>
std::vector<TempFile> TempFilesIn(const std::string& folder, bool lock_held, Ours ours) {
  std::vector<TempFile> found;
  std::error_code ec;
  // Uses the error_code overload, so a missing or unreadable folder ends the search instead of
  // throwing.
  fs::directory_iterator it(fs::path(folder), ec);
  if (ec) return found;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    const auto temp = ParseSaveTempName(name);
    if (!temp || !ours(temp->target)) continue;
    // Without the lock another copy may be saving that file right now.
    if (!lock_held && !ProcessGone(temp->pid)) continue;
    const std::string path = JoinPath(folder, name);
    // Only regular files are kept; a link or folder that carries such a name is left alone.
    if (IsRegularFile(path)) found.push_back({path, temp->target});
  }
  return found;
}

// The subfolder `name` of `folder` in whatever case it stands; empty when
// there is none.
std::string SubfolderNoCase(const std::string& folder, std::string_view name) {
  // Gives the first matching directory that the iterator meets; a file with that name is passed
  // over.
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), ec);
  if (ec) return {};
  for (const auto& entry : it)
    if (SameNoCase(entry.path().filename().string(), name) && entry.is_directory(ec))
      return entry.path().string();
  return {};
}

// Removes it; false when another process took it away first.
bool Remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno != ENOENT; }

}  // namespace

// The folder is converted to Windows-1250 and made printable before it is put between CR-separated
// lines of the message.
std::string AlreadyRunningText(const std::string& folder) {
  return "A Vorda40 UL tervező program már fut ebből a mappából:\r"_w + PrintableText(Utf8ToWin1250(folder)) +
         "\r\rEgy mappából egyszerre csak egy példány futhat, különben a két példány felülírná egymás "
         "beállításait, számláit és noteszeit. Ez a példány nem indul el: használd a már futót, vagy zárd be, "
         "és indítsd újra."_w;
}

// Every lock state other than HeldByOther lets the program go on, including when no lock could be
// taken at all.
bool MayRunOnFolder(const FolderLock& lock, const std::string& program_dir) {
  if (lock.State() != FolderLockState::HeldByOther) return true;
  const std::string text = AlreadyRunningText(program_dir);
  // The box gets the Windows-1250 text with CR line breaks, while stderr gets the UTF-8 form with
  // each CR turned into LF.
  std::string line = Win1250ToUtf8(text);
  for (char& c : line)
    if (c == '\r') c = '\n';
  std::fprintf(stderr, "vorda40: %s\n", line.c_str());
  std::fflush(stderr);
  Messages().Show(text, MessageKind::Warning);
  return false;
}

std::vector<BrokenSave> SweepBrokenSaves(const std::string& program_dir, const std::string& ini_path, bool lock_held) {
  std::vector<BrokenSave> broken;
  std::set<std::string> seen;  // temporary files already dealt with

  // The ini file, wherever the argument put it; a save writes beside the file
  // that a link points to.
  if (!ini_path.empty()) {
    // Keeps the path as given when it is no link or when realpath fails; realpath's allocated
    // result is freed once it has been copied.
    std::string real = ini_path;
    struct stat st {};
    if (::lstat(ini_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      if (char* resolved = ::realpath(ini_path.c_str(), nullptr)) {
        real = resolved;
        std::free(resolved);
      }
    }
    const fs::path target(real);
    // A bare file name has no parent, so the current folder "." is searched.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    const std::string base = target.filename().string();
    bool removed = false;
    // This predicate matches the ini file's exact name, in the same case, unlike the case-free
    // matches used for the program's other files.
    for (const TempFile& t : TempFilesIn(folder, lock_held, [&](const std::string& name) { return name == base; })) {
      seen.insert(t.path);
      // Remove is called before the ||, so every temporary file is removed even after an earlier
      // removal has already set `removed`.
      removed = Remove(t.path) || removed;
    }
    if (removed) {
      std::string shown = ini_path;
      // Strips the program folder (JoinPath with an empty name) from the front, so an ini file
      // inside it is shown by its name relative to that folder.
      const std::string prefix = JoinPath(program_dir, "");
      if (!program_dir.empty() && shown.starts_with(prefix)) shown = shown.substr(prefix.size());
      // `kept` is whether the ini file still exists; the ini file is never an e-mail order file.
      broken.push_back({PrintableText(shown), Exists(ini_path), false});
    }
  }

  // Keyed by the shown name, so the report comes out sorted by name, and a later temporary file
  // for the same target replaces the earlier entry.
  std::map<std::string, BrokenSave> rest;
  auto sweep = [&](const std::string& folder, const std::string& shown_folder, auto ours) {
    for (const TempFile& t : TempFilesIn(folder, lock_held, ours)) {
      // Skips paths already handled beside the ini file, and files that Remove reports as not
      // removed.
      if (!seen.insert(t.path).second || !Remove(t.path)) continue;
      const std::string shown = PrintableText(shown_folder + t.target);
      rest[shown] = {shown, Exists(JoinPath(folder, t.target)), HasExtension(t.target, ".emv")};
    }
  };
  if (!program_dir.empty()) {
    sweep(program_dir, "", [](const std::string& name) {
      return SameNoCase(name, "SZAMLAK.CFG") || SameNoCase(name, "beallit.cfg") || HasExtension(name, ".ul") ||
             HasExtension(name, ".emv");
    });
    if (const std::string notes = SubfolderNoCase(program_dir, "notesz"); !notes.empty())
      sweep(notes, "notesz/", [](const std::string& name) { return HasExtension(name, ".not"); });
  }
  // Appends the rest after the ini entry, in name order.
  for (auto& [shown, save] : rest) broken.push_back(std::move(save));
  return broken;
}

// Builds one CR-separated line per file; mail files get the extra reminder to write them out again
// with Alt+F2.
std::string BrokenSavesText(const std::vector<BrokenSave>& broken) {
  if (broken.empty()) return {};
  std::string text = "A program egy korábbi futásakor ezeknek a fájloknak a mentése félbeszakadt:\r"_w;
  for (const BrokenSave& b : broken) {
    text += "\r" + b.file + ": " +
            (b.kept ? "a fájl a korábbi tartalmával maradt meg."_w : "a fájl nem lett elmentve."_w);
    if (b.mail) text += " Küldés előtt írd ki újra Alt+F2-vel!"_w;
  }
  text += "\r\rA félbemaradt mentések ideiglenes fájljait a program törölte."_w;
  return text;
}

}  // namespace vorda

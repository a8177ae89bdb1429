#pragma once
// File-system helpers. The game's files carry Windows names (MAP.DAT, ".UL",
// SZAMLAK.CFG) that may stand in any case on a Linux disk, so a file is found
// by a case-blind match of its name; paths are joined with "/" in one place.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorda {

// dir + "/" + name, without doubling a "/" that dir already ends in; an empty
// dir gives name itself.
std::string JoinPath(std::string_view dir, std::string_view name);

// The path of the file called `name` in `dir`: the exact name when it exists,
// else the first entry whose name matches it ignoring ASCII case. Empty when
// there is none (or dir cannot be read).
std::string FindFileNoCase(std::string_view dir, std::string_view name);

// Path of `name` in `dir` as it should be used for reading or for writing: the
// existing file in whatever case it stands, or JoinPath(dir, name) when none does.
std::string ResolvePathNoCase(std::string_view dir, std::string_view name);

// The whole file's bytes; nullopt when it cannot be opened or read, or is no
// regular file (see ReadRegularFile).
std::optional<std::string> ReadWholeFile(const std::string& path);

// A file the program reads, told apart three ways: read, not there at all, or
// there but not readable. A program that writes a file back must never take
// the third for the second: it would replace a file it never saw.
struct FileRead {
  enum class Status {
    Ok,          // `bytes` holds the file
    Missing,     // no such file (nor folder of it)
    Unreadable,  // there, but no permission, no regular file, an I/O error,
                 // a folder that cannot be listed, or longer than the limit
  };
  Status status = Status::Missing;
  std::string path;    // the file found, or the path looked for
  std::string bytes;   // Ok: the whole file
  std::string reason;  // Unreadable: why, in plain Hungarian (Windows-1250)
  bool too_large = false;    // Unreadable because longer than the limit
  std::uintmax_t size = 0;   // the file's length, when it is a regular file
  bool ok() const { return status == Status::Ok; }
};

// The file called `name` in `dir`, found like FindFileNoCase finds it, read
// when it is there and at most `max_size` bytes long. The length is taken
// from the opened file before a byte is read.
FileRead ReadFileNoCase(std::string_view dir, std::string_view name, std::uintmax_t max_size);
// The same for a path already found.
FileRead ReadFileAt(const std::string& path, std::uintmax_t max_size);
// At most `max_bytes` bytes from the start of the file at `path` (a regular
// file only): the first line of a file that may be huge, say. Missing or
// unreadable: status and reason as for ReadFileAt.
FileRead ReadFileStart(const std::string& path, std::size_t max_bytes);

// Why a file could not be read, in plain Hungarian: "nincs olvasási
// jogosultság", "egy mappa áll a fájl helyén", the system's own text.
std::string ReadErrorText(int error);
// "nem közönséges fájl": a FIFO, a device or a socket where a file should be.
std::string NotRegularFileText();
// "túl nagy (N bájt; legfeljebb M bájt lehet)".
std::string TooLargeText(std::uintmax_t size, std::uintmax_t max_size);

// The one message for a file the program also writes that is there but could
// not be read: the file, the reason, and that it is left as it is.
std::string UnreadableFileMessage(std::string_view file, std::string_view reason);
// What the close box says of such a file when the user changed what it holds.
std::string NotOverwrittenReason();

// A file the program only reads (a game table, a name list, a report, the
// encyclopedia) that is longer than its format can be is not read: "A(z) NAME
// túl nagy (...), ezért a program nem olvasta be."; empty when `read` was not
// refused for its length.
std::string TooLargeMessage(const FileRead& read);
// The same, but once per run and file: the game tables are read again at
// every sheet load. Empty when it was said already.
std::string TooLargeMessageOnce(const FileRead& read);
// The same message for the file at `path` when it is longer than `max_size`,
// its length taken without reading it; empty when it is not (or is no file).
std::string SizeCapMessage(const std::string& path, std::uintmax_t max_size);
// The read of the file at `path`, `size` bytes long, refused for being
// longer than `max_size`: what the readers give, for a reader of its own.
FileRead TooLargeRead(const std::string& path, std::uintmax_t size, std::uintmax_t max_size);
// Which files were reported too large this run.
struct ReadReports {
  std::vector<std::string> TooLarge;  // paths
};
ReadReports& FileReadReports();
void ResetReadReports();

// The seam through which tests make reads fail. Before a file is looked up in
// its folder (Find: `path` is the folder), opened (Open) and read (Read) the
// hook is asked; a result other than 0 makes that step fail with that error
// number.
enum class ReadStep { Find, Open, Read };
using ReadFaultHook = std::function<int(ReadStep step, const std::string& path)>;
struct ReadFaults {
  ReadFaultHook Hook;
};
ReadFaults& FileReadFaults();
void ResetReadFaults();

// A whole file read by ReadRegularFile.
struct RegularFileRead {
  enum class Status {
    Ok,          // `bytes` holds the file
    Unreadable,  // missing, or cannot be opened or read
    NotRegular,  // a folder, FIFO, device or socket: never read
    TooLarge,    // longer than the caller's limit: not read
  };
  Status status = Status::Unreadable;
  std::uintmax_t size = 0;  // the file's length, for a regular file
  std::string bytes;
};

// Reads the file at `path` only when it is a regular file. The open itself
// cannot block (a FIFO would wait for a writer for ever), and the kind is
// tested on the opened file, so nothing swapped in between is read.
RegularFileRead ReadRegularFile(const std::string& path,
                                std::uintmax_t max_size = std::numeric_limits<std::uintmax_t>::max());

// A file read into memory that it must fill exactly (ReadRegularFileExactly).
struct ExactFileRead {
  enum class Status {
    Ok,             // the memory holds the whole file
    Unreadable,     // missing, or cannot be opened
    NotRegular,     // a folder, FIFO, device or socket: never read
    WrongSize,      // not as long as the memory: nothing read
    FailedPartway,  // a read failed, or the file changed its length, after reading began
  };
  Status status = Status::Unreadable;
  std::uintmax_t size = 0;  // the file's length, for a regular file
};

// Reads the regular file at `path` straight into `memory` when it is exactly
// as long. Its kind and length are tested on the opened file before a byte is
// read, so that a file of another length leaves `memory` as it was; only a
// read that fails after that (a disk error, a file cut or grown meanwhile)
// leaves part of the file in it (FailedPartway).
ExactFileRead ReadRegularFileExactly(const std::string& path, std::span<std::byte> memory);

// A regular file opened for reading parts of it at chosen places, for a file
// of which only a part is wanted. It opens only what ReadRegularFile reads.
class RegularFileParts {
 public:
  explicit RegularFileParts(const std::string& path);
  ~RegularFileParts();
  RegularFileParts(const RegularFileParts&) = delete;
  RegularFileParts& operator=(const RegularFileParts&) = delete;

  // Ok once opened; Unreadable or NotRegular as ReadRegularFile says them.
  RegularFileRead::Status status() const { return status_; }
  // The file's length when it was opened.
  std::uintmax_t size() const { return size_; }
  // Up to `length` bytes from `offset` on into `bytes`, fewer only at the end
  // of the file. False when the file is not open or a read fails.
  bool Read(std::uintmax_t offset, std::size_t length, std::string& bytes) const;
  // The same bytes put behind those `bytes` holds; when a read fails `bytes`
  // keeps just what it held.
  bool ReadAppend(std::uintmax_t offset, std::size_t length, std::string& bytes) const;

 private:
  int fd_ = -1;
  RegularFileRead::Status status_ = RegularFileRead::Status::Unreadable;
  std::uintmax_t size_ = 0;
};

// The steps of a save, in their order. A step that fails leaves the old file
// as it was and no temporary file behind; only a failure of the last one
// (FolderFlush) comes after the new file has taken the old one's place.
enum class WriteStep {
  None,         // nothing failed
  Target,       // the path itself: a folder in the way, a dangling link, a folder that cannot be searched
  Create,       // the temporary file beside the target
  Write,
  Permissions,  // the old file's permission bits (or the owner-only ones) on the new one
  Flush,        // the new bytes onto the disk
  Close,
  Rename,       // the new file takes the old one's place
  FolderFlush,  // the folder's new entry onto the disk
};

// Who may read the file a save writes. A new file gets the umask's bits, or
// read and write for its owner only; an existing file keeps its own bits, and
// an owner-only file loses any that give others access.
enum class FileAccess {
  Shared,
  OwnerOnly,  // files that hold a password
};

// What a save did.
struct FileWriteResult {
  WriteStep failed = WriteStep::None;
  int error = 0;         // the system's error number of the failed step
  bool existed = false;  // an earlier file stood at the path (or behind its link)
  explicit operator bool() const { return failed == WriteStep::None; }
};

// Writes `bytes` to `path` the way careful editors do: into a temporary file in
// the target's folder, flushed to the disk with the target's permission bits,
// then renamed over the target, and the folder flushed too. A symbolic link is
// kept and the file it points to is written; a link that points nowhere, or a
// folder standing at the path, is an error and is left alone. Whatever step
// fails, the old file stays byte for byte and no temporary file is left; a
// temporary file that an earlier save of the same file left behind when it was
// killed is removed first.
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                    FileAccess access = FileAccess::Shared);

// The name of the temporary file a save writes first, "<name>.tmp<pid>",
// taken apart: the name of the file it was to replace and the process that
// wrote it. Nullopt for any other name (no digits, a leading zero, a number
// no process can have).
struct SaveTempName {
  std::string target;
  long long pid = 0;
};
std::optional<SaveTempName> ParseSaveTempName(std::string_view entry);
// Whether no process of that number runs any more.
bool ProcessGone(long long pid);

// Why a save failed, in plain Hungarian (Windows-1250): no space, no
// permission, a read-only disk, a folder in the way, or the system's own text.
std::string WriteErrorText(int error);
// The whole reason of a failed save: the error's text, and for a failed folder
// flush that the new file stands.
std::string WriteFailureReason(const FileWriteResult& result);
// The note a save's message ends in: " (reason; kept)" with `kept` (such as "a
// korábbi fájl megmaradt") only when an earlier file was there and is still
// there as it was; " (reason)" otherwise.
std::string WriteFailureNote(const FileWriteResult& result, std::string_view kept);

// A file that a save did not write, and why (plain Hungarian, Windows-1250).
struct UnsavedFile {
  std::string file;    // as the user knows it: "vorda40.ini", "notesz/1234.not"
  std::string what;    // what it holds: "a számlák"
  std::string reason;
};

// The seam through which tests make saves fail. Before each step from Create
// to FolderFlush the hook is asked; a result other than 0 makes that step fail
// with that error number (a failing Write writes a part of the bytes first, a
// failing Close still closes). `target` is the file written (after its link is
// followed), `temp` the temporary file.
using WriteFaultHook = std::function<int(WriteStep step, const std::string& target, const std::string& temp)>;
struct WriteFaults {
  WriteFaultHook Hook;
};
WriteFaults& FileWriteFaults();
void ResetWriteFaults();

}  // namespace vorda

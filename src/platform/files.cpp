/*
 * Reads and writes the program's files through POSIX calls. On the reading side, a name is looked
 * up in its folder ignoring ASCII case, then `OpenRegularFile` opens it and checks it is a regular
 * file, and a reader takes its bytes up to a size cap. Each result reports what went wrong, and
 * the message helpers turn that into text for the user. On the writing side, `WriteFileAtomically`
 * writes a temporary file beside the target, flushes it and renames it over the target. Test hooks
 * in `g_read_faults` and `g_write_faults` can fail any step, and `g_read_reports` remembers which
 * oversized files were already reported; all three are shared by every call until reset.
 */
#include "platform/files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <dirent.h>
#include <algorithm>

#include "platform/win1250.h"

namespace vorda {

namespace fs = std::filesystem;

// An empty folder gives the bare name. A slash is added only when the folder lacks one: ("a", "b")
// and ("a/", "b") both give "a/b".
std::string JoinPath(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  std::string out(dir);
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

// Only A–Z are folded, so accented letters or multi-byte characters must match byte for byte.
static bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The exact name is tried first, so a case-exact match wins without listing the folder. Otherwise
// the first regular file whose name matches ignoring case is taken; directory order decides
// between "Map.lst" and "MAP.LST". Empty when none matches or the folder cannot be listed.
std::string FindFileNoCase(std::string_view dir, std::string_view name) {
  std::error_code ec;
  const std::string exact = JoinPath(dir, name);
  if (fs::is_regular_file(exact, ec)) return exact;
  const fs::path base = dir.empty() ? fs::path(".") : fs::path(std::string(dir));
  fs::directory_iterator it(base, ec);
  if (ec) return {};
  for (const auto& entry : it) {
    const std::string fname = entry.path().filename().string();
    // Joined with `dir` as given, so an empty folder yields the bare found name, not "./name".
    if (EqualNoCase(fname, name) && entry.is_regular_file(ec)) return JoinPath(dir, fname);
  }
  return {};
}

// Falls back to the exact name, so a caller that is about to create the file still gets a path.
std::string ResolvePathNoCase(std::string_view dir, std::string_view name) {
  std::string found = FindFileNoCase(dir, name);
  return found.empty() ? JoinPath(dir, name) : found;
}

// Uses the cap `ReadRegularFile` takes by default. Every failure, whatever its kind, becomes
// nullopt.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  RegularFileRead read = ReadRegularFile(path);
  if (read.status != RegularFileRead::Status::Ok) return std::nullopt;
  return std::move(read.bytes);
}

namespace {

// Shared by every read in the process until `ResetReadFaults` or `ResetReadReports` replaces them.
ReadFaults g_read_faults;
ReadReports g_read_reports;

// A nonzero number from the hook is used as the error of that step; 0 lets the real call run.
int InjectedReadFault(ReadStep step, const std::string& path) {
  return g_read_faults.Hook ? g_read_faults.Hook(step, path) : 0;
}

// A file opened for reading only when it is a regular file. The open itself
// cannot block (a FIFO would wait for a writer for ever), and the kind is
// tested on the opened file, so nothing swapped in between is read.
struct OpenedFile {
  int fd = -1;               // -1: not opened (or not a regular file)
  bool not_regular = false;  // there, but a folder, FIFO, device or socket
  bool folder = false;       // a folder, of those
  int error = 0;             // why the open failed
  std::uintmax_t size = 0;
};

OpenedFile OpenRegularFile(const std::string& path) {
  OpenedFile file;
  // An injected error returns before `::open`, so nothing needs closing.
  if ((file.error = InjectedReadFault(ReadStep::Open, path)) != 0) return file;
  // `O_CLOEXEC` keeps the descriptor from passing to programs started from this process.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    file.error = errno;
    // A socket cannot be opened at all: it is no file either.
    if (file.error == ENXIO) file.not_regular = true;
    return file;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    file.error = errno;
    ::close(fd);
    return file;
  }
  // Anything else is closed at once. A folder is marked apart so its message uses the `EISDIR`
  // text.
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    file.not_regular = true;
    file.folder = S_ISDIR(st.st_mode);
    return file;
  }
  file.fd = fd;
  // The size at open time. Readers still check the bytes they actually get against their cap.
  file.size = static_cast<std::uintmax_t>(st.st_size);
  return file;
}

// Reads to the end (rather than trusting the length: a file may change while
// it is read), at most `max_size` bytes; the error number of a failed read.
int ReadOpenedFile(int fd, const std::string& path, std::uintmax_t size, std::uintmax_t max_size,
                   std::string& bytes, bool& too_large) {
  if (const int injected = InjectedReadFault(ReadStep::Read, path)) return injected;
  // Reserves at most `max_size`, so a large reported size cannot force a large allocation.
  bytes.reserve(static_cast<std::size_t>(std::min(size, max_size)));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // Checked after each append, so `bytes` may pass the cap by up to one buffer (64 KiB) before
    // reading stops. This is reported with error 0 and `too_large` set.
    if (bytes.size() > max_size) {
      too_large = true;
      return 0;
    }
  }
}

// Where `name` stands in `dir`: its path, or why the folder could not tell.
// An entry of any kind counts; the reading tells a file from the rest.
struct FoundEntry {
  std::string path;
  int error = 0;  // 0: found (path set) or missing (path empty)
};

// `lstat` counts the entry itself, so a link pointing nowhere is still found. Opening it later
// then reports it as missing.
FoundEntry FindEntryNoCase(std::string_view dir, std::string_view name) {
  FoundEntry out;
  const std::string exact = JoinPath(dir, name);
  const std::string folder = dir.empty() ? std::string(".") : std::string(dir);
  if ((out.error = InjectedReadFault(ReadStep::Find, folder)) != 0) return out;
  struct stat st {};
  if (::lstat(exact.c_str(), &st) == 0) {
    out.path = exact;
    return out;
  }
  // A folder that exists but cannot be searched (for example `EACCES`) is an error, not a missing
  // file.
  if (errno != ENOENT && errno != ENOTDIR) {
    out.error = errno;  // a folder that may not be searched
    return out;
  }
  DIR* d = ::opendir(folder.c_str());
  if (!d) {
    // A folder that does not exist means the file is missing, not that the folder is unreadable.
    if (errno != ENOENT && errno != ENOTDIR) out.error = errno;
    return out;
  }
  // A regular file of the name first; else any other entry of it, which then
  // reads as no file rather than as none.
  std::string other;
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view fname = entry->d_name;
    if (!EqualNoCase(fname, name)) continue;
    const std::string path = JoinPath(dir, fname);
    struct stat est {};
    // `stat` follows links, so a link to a regular file counts as a regular file.
    if (::stat(path.c_str(), &est) == 0 && S_ISREG(est.st_mode)) {
      out.path = path;
      break;
    }
    if (other.empty()) other = path;
  }
  ::closedir(d);
  // When no regular file matched, the first other entry is kept, so the open reports "not a
  // regular file" rather than "missing". Empty only when nothing matched.
  if (out.path.empty()) out.path = other;
  return out;
}

FileRead Unreadable(FileRead out, std::string reason) {
  out.status = FileRead::Status::Unreadable;
  out.reason = std::move(reason);
  return out;
}

// A file opened, or why not, as a FileRead.
bool Opened(const OpenedFile& file, FileRead& out) {
  if (file.not_regular) {
    out = Unreadable(std::move(out), file.folder ? ReadErrorText(EISDIR) : NotRegularFileText());
    return false;
  }
  if (file.fd >= 0) return true;
  if (file.error == ENOENT) {
    out.status = FileRead::Status::Missing;
    return false;
  }
  out = Unreadable(std::move(out), ReadErrorText(file.error));
  return false;
}

}  // namespace

// Three outcomes before any reading: an unsearchable folder (Unreadable), no entry at all
// (returned with only its path set), or the found path passed to `ReadFileAt`.
FileRead ReadFileNoCase(std::string_view dir, std::string_view name, std::uintmax_t max_size) {
  const FoundEntry found = FindEntryNoCase(dir, name);
  if (found.error != 0) {
    FileRead out;
    out.path = JoinPath(dir, name);
    return Unreadable(std::move(out), "a mappája nem olvasható: "_w + ReadErrorText(found.error));
  }
  if (found.path.empty()) {
    FileRead out;
    out.path = JoinPath(dir, name);
    return out;
  }
  return ReadFileAt(found.path, max_size);
}

// The size is checked twice: from `fstat` before reading, and while reading in case the file grew.
// Example: a 900 KiB file under a 1 MiB cap that grows to 1.2 MiB stops at the first buffer past 1
// MiB, and `TooLargeRead` reports the byte count read so far.
FileRead ReadFileAt(const std::string& path, std::uintmax_t max_size) {
  FileRead out;
  out.path = path;
  const OpenedFile file = OpenRegularFile(path);
  if (!Opened(file, out)) return out;
  out.size = file.size;
  if (file.size > max_size) {
    ::close(file.fd);
    return TooLargeRead(path, file.size, max_size);
  }
  std::string bytes;
  bool too_large = false;
  const int error = ReadOpenedFile(file.fd, path, file.size, max_size, bytes, too_large);
  ::close(file.fd);
  if (error != 0) return Unreadable(std::move(out), ReadErrorText(error));
  // `TooLargeRead` builds a fresh result, so the path, size and reason are all that carry over.
  if (too_large) return TooLargeRead(path, bytes.size(), max_size);
  out.size = bytes.size();
  out.bytes = std::move(bytes);
  out.status = FileRead::Status::Ok;
  return out;
}

// Takes at most `max_bytes` from the start, with no size cap. A shorter file gives fewer bytes and
// still reports Ok, and `size` is the whole file's size from `fstat`.
FileRead ReadFileStart(const std::string& path, std::size_t max_bytes) {
  FileRead out;
  out.path = path;
  const OpenedFile file = OpenRegularFile(path);
  if (!Opened(file, out)) return out;
  out.size = file.size;
  // Sized up front so `read` can fill it in place; it is trimmed at the end to what arrived.
  std::string bytes(max_bytes, '\0');
  std::size_t done = 0;
  int error = InjectedReadFault(ReadStep::Read, path);
  while (error == 0 && done < max_bytes) {
    const ssize_t n = ::read(file.fd, bytes.data() + done, max_bytes - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(file.fd);
  if (error != 0) return Unreadable(std::move(out), ReadErrorText(error));
  bytes.resize(done);
  out.bytes = std::move(bytes);
  out.status = FileRead::Status::Ok;
  return out;
}

// Tests set `Hook` through these accessors; the Reset functions restore empty defaults.
ReadFaults& FileReadFaults() { return g_read_faults; }
void ResetReadFaults() { g_read_faults = ReadFaults{}; }
ReadReports& FileReadReports() { return g_read_reports; }
void ResetReadReports() { g_read_reports = ReadReports{}; }

// Only permission errors get reading's own wording; every other number shares the write texts.
std::string ReadErrorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "nincs olvasási jogosultság"_w;
    default:
      return WriteErrorText(error);
  }
}

std::string NotRegularFileText() { return "nem közönséges fájl"_w; }

std::string TooLargeText(std::uintmax_t size, std::uintmax_t max_size) {
  return "túl nagy ("_w + std::to_string(size) + " bájt; legfeljebb "_w + std::to_string(max_size) +
         " bájt lehet)"_w;
}

std::string UnreadableFileMessage(std::string_view file, std::string_view reason) {
  return "A(z) "_w + std::string(file) + " nem olvasható ("_w + std::string(reason) +
         "). A program ebben a futásban nem írja felül: úgy marad, ahogy most van."_w;
}

std::string NotOverwrittenReason() { return "induláskor nem volt olvasható, ezért nem lett felülírva"_w; }

std::string TooLargeMessage(const FileRead& read) {
  if (!read.too_large) return {};
  // With no slash, `find_last_of` gives npos and npos + 1 wraps to 0, so the whole path is used.
  const std::string name = read.path.substr(read.path.find_last_of('/') + 1);
  return "A(z) "_w + name + " " + read.reason + ", ezért a program nem olvasta be."_w;
}

// Each path is reported at most once, until `ResetReadReports`; repeats return empty, as does a
// read that was not too large.
std::string TooLargeMessageOnce(const FileRead& read) {
  if (!read.too_large) return {};
  auto& reported = g_read_reports.TooLarge;
  if (std::find(reported.begin(), reported.end(), read.path) != reported.end()) return {};
  reported.push_back(read.path);
  return TooLargeMessage(read);
}

// Uses `stat` without opening. Empty when the file is missing, not regular, or within the cap.
std::string SizeCapMessage(const std::string& path, std::uintmax_t max_size) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size <= max_size) return {};
  return TooLargeMessage(TooLargeRead(path, size, max_size));
}

FileRead TooLargeRead(const std::string& path, std::uintmax_t size, std::uintmax_t max_size) {
  FileRead read;
  read.path = path;
  read.too_large = true;
  read.size = size;
  return Unreadable(std::move(read), TooLargeText(size, max_size));
}

// A failed open leaves the status as `RegularFileRead` starts it, unless the entry was not a
// regular file. A failed read after opening leaves it the same way, with no bytes.
RegularFileRead ReadRegularFile(const std::string& path, std::uintmax_t max_size) {
  using Status = RegularFileRead::Status;
  RegularFileRead out;
  const OpenedFile file = OpenRegularFile(path);
  if (file.not_regular) out.status = Status::NotRegular;
  if (file.fd < 0) return out;
  const int fd = file.fd;
  out.size = file.size;
  if (out.size > max_size) {
    ::close(fd);
    out.status = Status::TooLarge;
    return out;
  }
  // Read to the end rather than trusting the length: a file may change while
  // it is read.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(out.size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A file that grew past the cap while being read is TooLarge, with the byte count read so far.
    if (bytes.size() > max_size) {
      ::close(fd);
      out.size = bytes.size();
      out.status = Status::TooLarge;
      return out;
    }
  }
  ::close(fd);
  out.size = bytes.size();
  out.bytes = std::move(bytes);
  out.status = Status::Ok;
  return out;
}

// Keeps the descriptor open for reads at any offset; it is closed by the destructor. `status_`
// stays as first set when the open fails.
RegularFileParts::RegularFileParts(const std::string& path) {
  const OpenedFile file = OpenRegularFile(path);
  if (file.not_regular) status_ = RegularFileRead::Status::NotRegular;
  if (file.fd < 0) return;
  fd_ = file.fd;
  size_ = file.size;
  status_ = RegularFileRead::Status::Ok;
}

RegularFileParts::~RegularFileParts() {
  if (fd_ >= 0) ::close(fd_);
}

// Clears first, so `bytes` ends up holding only this piece.
bool RegularFileParts::Read(std::uintmax_t offset, std::size_t length, std::string& bytes) const {
  bytes.clear();
  return ReadAppend(offset, length, bytes);
}

// `pread` leaves the file position alone, so pieces can be read in any order. A read past the end
// still returns true with fewer bytes: a 100-byte file read at offset 90 for 20 bytes appends 10.
// On an error, `bytes` goes back to its earlier length.
bool RegularFileParts::ReadAppend(std::uintmax_t offset, std::size_t length, std::string& bytes) const {
  if (fd_ < 0) return false;
  const std::size_t kept = bytes.size();
  bytes.resize(kept + length);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = ::pread(fd_, bytes.data() + kept + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      bytes.resize(kept);
      return false;
    }
    if (n == 0) break;  // the end of the file
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(kept + done);
  return true;
}

// The file must be exactly `memory.size()` bytes, or nothing is read (WrongSize). On
// FailedPartway, `memory` may already be partly overwritten.
ExactFileRead ReadRegularFileExactly(const std::string& path, std::span<std::byte> memory) {
  using Status = ExactFileRead::Status;
  ExactFileRead out;
  const OpenedFile file = OpenRegularFile(path);
  if (file.not_regular) out.status = Status::NotRegular;
  if (file.fd < 0) return out;
  const int fd = file.fd;
  out.size = file.size;
  if (out.size != memory.size()) {
    ::close(fd);
    out.status = Status::WrongSize;
    return out;
  }
  std::size_t done = 0;
  out.status = Status::Ok;
  while (done < memory.size()) {
    const ssize_t n = ::read(fd, memory.data() + done, memory.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {  // an error, or the end came early: the file was cut
      out.status = Status::FailedPartway;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // One byte more would mean the file grew while it was read.
  char extra = 0;
  ssize_t more = 0;
  // Retried on `EINTR`. Any result other than 0 (a byte read, or an error) marks the read as
  // failed.
  while (out.status == Status::Ok && (more = ::read(fd, &extra, 1)) < 0 && errno == EINTR) {
  }
  if (out.status == Status::Ok && more != 0) out.status = Status::FailedPartway;
  ::close(fd);
  return out;
}

namespace {

// The write-side test hook, shared like the read faults.
WriteFaults g_write_faults;

// "<name>.tmp<pid>" of a process that no longer runs: what a save killed in
// the middle left behind.
bool IsStaleTempOf(std::string_view entry, std::string_view base) {
  // A temp named with this process's own pid is removed too: the new temp gets that same name, and
  // the `O_EXCL` open would fail on it.
  const auto temp = ParseSaveTempName(entry);
  if (!temp || temp->target != base) return false;
  if (static_cast<pid_t>(temp->pid) == ::getpid()) return true;
  return ProcessGone(temp->pid);
}

// A folder that cannot be listed, or an unlink that fails, is passed over silently.
void RemoveStaleTemps(const std::string& folder, std::string_view base) {
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec) return;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    if (IsStaleTempOf(name, base)) ::unlink(JoinPath(folder, name).c_str());
  }
}

int InjectedFault(WriteStep step, const std::string& target, const std::string& temp) {
  return g_write_faults.Hook ? g_write_faults.Hook(step, target, temp) : 0;
}

// Writes all of `bytes` to `fd`; false with errno set when the disk refuses.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

// Accepts only what `std::to_string` makes of a pid: 1 to 10 digits with no leading zero.
// "beallit.cfg.tmp4312" gives target "beallit.cfg" and pid 4312; "a.tmp012", "a.tmp" and ".tmp5"
// are rejected.
std::optional<SaveTempName> ParseSaveTempName(std::string_view entry) {
  const std::size_t at = entry.rfind(".tmp");
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  const std::string_view digits = entry.substr(at + 4);
  if (digits.empty() || digits.size() > 10 || digits.front() == '0') return std::nullopt;
  long long pid = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  if (pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return SaveTempName{std::string(entry.substr(0, at)), pid};
}

bool ProcessGone(long long pid) {
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
  // Signal 0 only tests for the process. `EPERM` means it exists under another user, so only
  // `ESRCH` counts as gone.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

WriteFaults& FileWriteFaults() { return g_write_faults; }
void ResetWriteFaults() { g_write_faults = WriteFaults{}; }

// The steps run in a fixed order: resolve the target, clear stale temps, create, write, set
// permissions, flush, close, rename, flush the folder. Any failure up to the rename removes the
// temp and leaves the old file untouched.
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
  FileWriteResult result;
  auto failed = [&result](WriteStep step, int error) {
    result.failed = step;
    result.error = error;
    return result;
  };

  // The file written is the one a link points to; the link itself stays.
  std::string target = path;
  struct stat st {};
  // `realpath` fails with `ENOENT` for a link to nothing, which `WriteFailureReason` words on its
  // own.
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      char* real = ::realpath(path.c_str(), nullptr);
      if (!real) return failed(WriteStep::Target, errno);
      target = real;
      std::free(real);
      if (::stat(target.c_str(), &st) != 0) return failed(WriteStep::Target, errno);
    }
    if (S_ISDIR(st.st_mode)) return failed(WriteStep::Target, EISDIR);
    result.existed = true;
  } else if (errno != ENOENT) {
    return failed(WriteStep::Target, errno);
  }

  // The old file's bits; a password's file is its owner's alone.
  const bool owner_only = access == FileAccess::OwnerOnly;
  const bool set_mode = result.existed || owner_only;
  // An existing file keeps all its mode bits, including set-id and sticky. OwnerOnly strips group
  // and other, so 0644 becomes 0600. A new ordinary file gets no `fchmod` and is created 0666
  // under the umask.
  mode_t mode = result.existed ? (st.st_mode & 07777) : 0600;
  if (owner_only) mode &= ~mode_t{077};

  const std::size_t slash = target.rfind('/');
  // "/x" gives folder "/" and base "x"; "a/b" gives "a" and "b"; "b" gives "." and "b".
  const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  RemoveStaleTemps(folder, base);
  const std::string temp = target + ".tmp" + std::to_string(::getpid());

  int error = InjectedFault(WriteStep::Create, target, temp);
  // Made for its owner alone: the bits it is to have are set before anyone
  // else could open it.
  int fd = error ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                               set_mode ? 0600 : 0666);
  if (fd < 0) return failed(WriteStep::Create, error ? error : errno);
  auto give_up = [&](WriteStep step, int e) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return failed(step, e);
  };

  if ((error = InjectedFault(WriteStep::Write, target, temp)) != 0) {
    WriteAll(fd, bytes.substr(0, bytes.size() / 2));  // a disk that fills up half way
    return give_up(WriteStep::Write, error);
  }
  if (!WriteAll(fd, bytes)) return give_up(WriteStep::Write, errno);

  if ((error = InjectedFault(WriteStep::Permissions, target, temp)) != 0) return give_up(WriteStep::Permissions, error);
  // Set before the rename, so the file never stands under its name with the wrong bits.
  if (set_mode && ::fchmod(fd, mode) != 0) return give_up(WriteStep::Permissions, errno);

  if ((error = InjectedFault(WriteStep::Flush, target, temp)) != 0) return give_up(WriteStep::Flush, error);
  // Flushed before the rename, so the name never points at contents that have not reached the
  // disk.
  if (::fsync(fd) != 0) return give_up(WriteStep::Flush, errno);

  error = InjectedFault(WriteStep::Close, target, temp);
  const int closed = ::close(fd);
  fd = -1;
  // An error from `close` also fails the save, since a write error can surface only then.
  if (error == 0 && closed != 0) error = errno;
  if (error != 0) return give_up(WriteStep::Close, error);

  if ((error = InjectedFault(WriteStep::Rename, target, temp)) != 0) return give_up(WriteStep::Rename, error);
  // The temp is in the target's own folder, so the rename stays within one file system and
  // replaces the target in one step.
  if (::rename(temp.c_str(), target.c_str()) != 0) return give_up(WriteStep::Rename, errno);

  // The rename reaches the disk only with the folder. From here on the new
  // file stands, whatever is reported.
  error = InjectedFault(WriteStep::FolderFlush, target, temp);
  if (error == 0) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
      error = errno;
    } else {
      // A file system that cannot flush a folder says EINVAL: there is
      // nothing more to do there.
      if (::fsync(dir) != 0 && errno != EINVAL) error = errno;
      ::close(dir);
    }
  }
  // Here `existed` remains set, but `WriteFailureNote` leaves out the "kept" text, because the old
  // file is gone.
  if (error != 0) return failed(WriteStep::FolderFlush, error);
  return result;
}

std::string WriteErrorText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "nincs elég hely a lemezen"_w;
    case EACCES:
    case EPERM:
      return "nincs írási jogosultság"_w;
    case EROFS:
      return "a lemez csak olvasható"_w;
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
      return "egy mappa áll a fájl helyén"_w;
    case ENOTDIR:
      return "egy fájl áll a mappa helyén"_w;
    case ENOENT:
      return "a fájl mappája nem létezik"_w;
    default:
      break;
  }
  // The system's own words (in the language of its locale).
  return "a rendszer hibaüzenete: "_w + Utf8ToWin1250(std::strerror(error));
}

// `ENOENT` at Target can only come from resolving a link, hence the link-specific text.
std::string WriteFailureReason(const FileWriteResult& result) {
  if (result.failed == WriteStep::Target && result.error == ENOENT)
    return "a szimbolikus hivatkozás nem létező fájlra mutat"_w;
  std::string reason = WriteErrorText(result.error);
  if (result.failed == WriteStep::FolderFlush)
    reason += "; az új fájl a helyére került, de nem biztos, hogy a lemezre is kiíródott"_w;
  return reason;
}

// Gives " (reason)", or " (reason; kept)" when an older file exists and is still in place.
std::string WriteFailureNote(const FileWriteResult& result, std::string_view kept) {
  std::string note = " (" + WriteFailureReason(result);
  if (result.existed && result.failed != WriteStep::FolderFlush && !kept.empty()) note += "; " + std::string(kept);
  return note + ")";
}

}  // namespace vorda

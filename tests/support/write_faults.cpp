/*
 * Sets test hooks into the file layer's fault seams, FileWriteFaults().Hook and
 * FileReadFaults().Hook. Each hook is called with the step reached and the path, and it returns 0
 * or the error number for that step. Each scoped object replaces the one hook while it lives and
 * resets it when it ends, so a newer object replaces an older one and either object's end clears
 * the hook. The counters are shared pointers captured by the hook, so a count stays valid for as
 * long as the hook is kept.
 */
#include "support/write_faults.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <fcntl.h>
#include <unistd.h>

namespace vorda::testing {

ScopedWriteFault::ScopedWriteFault(WriteStep step, int error, std::string name_part)
    : hits_(std::make_shared<int>(0)) {
  FileWriteFaults().Hook = [step, error, name_part, hits = hits_](WriteStep at, const std::string& target,
                                                                  const std::string&) {
    if (at != step) return 0;
    // Only the last part of the path is matched: "/tmp/a/save.ul" gives "save.ul". With no slash,
    // find_last_of gives npos, npos + 1 wraps to 0, and the whole target is kept.
    const std::string name = target.substr(target.find_last_of('/') + 1);
    if (!name_part.empty() && name.find(name_part) == std::string::npos) return 0;
    ++*hits;
    return error;
  };
}

ScopedWriteFault::~ScopedWriteFault() { ResetWriteFaults(); }

// A value outside the listed steps falls through to "?".
const char* StepName(WriteStep step) {
  switch (step) {
    case WriteStep::None: return "none";
    case WriteStep::Target: return "target";
    case WriteStep::Create: return "create";
    case WriteStep::Write: return "write";
    case WriteStep::Permissions: return "permissions";
    case WriteStep::Flush: return "flush";
    case WriteStep::Close: return "close";
    case WriteStep::Rename: return "rename";
    case WriteStep::FolderFlush: return "folder flush";
  }
  return "?";
}

// Six steps fail with ENOSPC, EACCES and EROFS hit Create, and EIO hits Write and FolderFlush. The
// count of 10 must match the extern declaration in the header.
const WriterFault kWriterFaults[10] = {
    {WriteStep::Create, ENOSPC},  {WriteStep::Write, ENOSPC},     {WriteStep::Permissions, ENOSPC},
    {WriteStep::Flush, ENOSPC},   {WriteStep::Close, ENOSPC},     {WriteStep::Rename, ENOSPC},
    {WriteStep::Create, EACCES},  {WriteStep::Create, EROFS},     {WriteStep::Write, EIO},
    {WriteStep::FolderFlush, EIO},
};

std::string FaultName(const WriterFault& fault) {
  // A Create fault with ENOSPC is named "create" followed by the C library's message for ENOSPC.
  return std::string(StepName(fault.step)) + " " + std::strerror(fault.error);
}

std::vector<std::string> TempFilesIn(const std::string& dir) {
  std::vector<std::string> found;
  std::error_code ec;
  // An error while opening or walking the folder ends the loop with what was found so far, so a
  // missing folder gives an empty list.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A name matches when ".tmp" appears anywhere in it, not only at its end.
    if (name.find(".tmp") != std::string::npos) found.push_back(name);
  }
  return found;
}

ScopedReadFault::ScopedReadFault(ReadStep step, int error, std::string path_part)
    : hits_(std::make_shared<int>(0)) {
  FileReadFaults().Hook = [step, error, path_part, hits = hits_](ReadStep at, const std::string& path) {
    if (at != step) return 0;
    if (!path_part.empty() && path.find(path_part) == std::string::npos) return 0;
    ++*hits;
    return error;
  };
}

ScopedReadFault::~ScopedReadFault() { ResetReadFaults(); }

void MakeSparseFile(const std::string& path, std::uintmax_t size) {
  // O_TRUNC first empties any existing file, so the size set by ftruncate is the file's whole
  // length.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0)
    throw std::runtime_error("cannot make the sparse file " + path + ": " + std::strerror(errno));
  ::close(fd);
}

ScopedWriteCounter::ScopedWriteCounter(std::string path_part) : saves_(std::make_shared<int>(0)) {
  FileWriteFaults().Hook = [path_part, saves = saves_](WriteStep at, const std::string& target, const std::string&) {
    // Only the Create step is counted, so each save counts once however many steps it passes.
    // Returning 0 lets every step succeed.
    if (at == WriteStep::Create && target.find(path_part) != std::string::npos) ++*saves;
    return 0;
  };
}

// This resets the shared write hook, which also removes any write fault set after this counter.
ScopedWriteCounter::~ScopedWriteCounter() { ResetWriteFaults(); }

}  // namespace vorda::testing

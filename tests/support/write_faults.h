#pragma once
// Saves that fail on purpose: the file layer's fault seam set for a test's
// scope, and the check that a failed save left no temporary file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"

namespace vorda::testing {

// While alive, every save whose target's name contains `name_part` (every save
// when it is empty) fails at `step` with the error number `error`.
class ScopedWriteFault {
 public:
  ScopedWriteFault(WriteStep step, int error, std::string name_part = {});
  ~ScopedWriteFault();
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
  int hits() const { return *hits_; }  // how many saves it made fail

 private:
  std::shared_ptr<int> hits_;
};

// The steps a test can make fail, and the errors a disk gives.
inline constexpr WriteStep kFaultSteps[] = {WriteStep::Create, WriteStep::Write,  WriteStep::Permissions,
                                            WriteStep::Flush,  WriteStep::Close,  WriteStep::Rename,
                                            WriteStep::FolderFlush};
const char* StepName(WriteStep step);

// The faults every writer's tests inject: each step on a full disk, and the
// other errors where a disk gives them.
struct WriterFault {
  WriteStep step;
  int error;
};
extern const WriterFault kWriterFaults[10];
std::string FaultName(const WriterFault& fault);

// The names of the temporary files of a save left in `dir` (and its
// subfolders).
std::vector<std::string> TempFilesIn(const std::string& dir);

// While alive, every read whose path contains `path_part` (every read when it
// is empty) fails at `step` with the error number `error`. For ReadStep::Find
// the path is the folder the file is looked for in.
class ScopedReadFault {
 public:
  ScopedReadFault(ReadStep step, int error, std::string path_part = {});
  ~ScopedReadFault();
  ScopedReadFault(const ScopedReadFault&) = delete;
  ScopedReadFault& operator=(const ScopedReadFault&) = delete;
  int hits() const { return *hits_; }

 private:
  std::shared_ptr<int> hits_;
};

// Makes `path` a file of `size` bytes that takes no room on the disk (a hole
// of zeros): a file just over a reader's cap.
void MakeSparseFile(const std::string& path, std::uintmax_t size);

// Counts the saves (their first step) of files whose path contains
// `path_part`, failing none, while alive.
class ScopedWriteCounter {
 public:
  explicit ScopedWriteCounter(std::string path_part);
  ~ScopedWriteCounter();
  ScopedWriteCounter(const ScopedWriteCounter&) = delete;
  ScopedWriteCounter& operator=(const ScopedWriteCounter&) = delete;
  int saves() const { return *saves_; }

 private:
  std::shared_ptr<int> saves_;
};

}  // namespace vorda::testing

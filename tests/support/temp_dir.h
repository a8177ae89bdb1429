#pragma once
// A temporary folder for a test's fixture files, removed with the object.
#include <string>
#include <string_view>

namespace vorda::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes `bytes` to `name` inside the folder and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  // Writes `bytes` to the file at `path`.
  static void WriteAt(const std::string& path, std::string_view bytes);

 private:
  std::string path_;
};

}  // namespace vorda::testing

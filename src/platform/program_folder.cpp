/*
 * Reads the /proc/self/exe link once and keeps its parent folder for every later call.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace vorda {

const std::string& ProgramFolder() {
  static const std::string folder = [] {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // A link that cannot be read gives an empty folder, never the current one.
    return error ? std::string() : exe.parent_path().string();
  }();
  return folder;
}

}  // namespace vorda

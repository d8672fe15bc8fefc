/*
 * Finds the folder of the running program by resolving /proc/self/exe and cutting the path at its
 * last '/'.
 */
#include "platform/sdl/program_folder.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string FolderOf(const std::string& file) {
  const std::string::size_type slash = file.rfind('/');
  // "/opt/show/run" gives "/opt/show", "/run" gives "/", and a bare name with no '/' gives ".".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::string ProgramFileFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : FolderOf(program.string());
}

}  // namespace platform

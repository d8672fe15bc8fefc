#pragma once

#include <string>

namespace platform {

// The folder that holds `file` (an absolute path): no trailing '/', except
// that the root is "/".
std::string FolderOf(const std::string& file);

// The folder of the running program file, links resolved (/proc/self/exe).
// If that cannot be read, the current folder ".".
std::string ProgramFileFolder();

}  // namespace platform

// The station's own folder, and host paths outside the drives: for the command line and set-up.
//
// What is made here follows the drives' rules for permissions. Every failure is a DiskError.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "station/disk.h"

namespace zevro {

// The right to work at a station. It ends with this object, or with the process.
class StationLock {
 public:
  // Nothing when another process works at this station. The folder must exist.
  static std::optional<StationLock> Take(const std::filesystem::path& folder);

 private:
  explicit StationLock(Descriptor file) : file_(std::move(file)) {}

  Descriptor file_;
};

// With the parents that are missing. A folder that exists is left as it is.
void MakeHostFolder(const std::filesystem::path& path, bool shared);

// Creates the file if need be, and returns when the text is on the medium.
void AppendHostFile(const std::filesystem::path& path, std::string_view text);

// Nothing when there is no such file.
std::optional<std::string> HostFileText(const std::filesystem::path& path);

std::filesystem::path HostCurrentFolder();

// Without "." parts and without a "/" at its end. A relative path starts at `base`, or else at the
// current folder. ".." stays, since only the host knows where it leads behind a link.
std::filesystem::path AbsoluteHostPath(const std::filesystem::path& path,
                                       const std::filesystem::path& base = {});

}  // namespace zevro

// The names of DOS: 8.3 parts, paths and wildcards. Nothing here looks at a disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zevro {

inline constexpr std::size_t kBaseNameLength = 8;
inline constexpr std::size_t kExtensionLength = 3;

// From the root of a drive. Each part is an 8.3 name in upper case, so it is never ".." and holds
// no "/". Only the last may have wildcards.
struct DosPath {
  char Drive = 'C';
  std::vector<std::string> Parts;
};

// A bad part, or a ".." above the root, is a DiskError.
DosPath ParseDosPath(std::string_view name, char current_drive, std::string_view current_directory);

// "C:\ZEVRO\DATA", or "C:\" for the root.
std::string PathText(const DosPath& path);

// Whether a host's name is an 8.3 name as it stands, in any case.
bool IsDosName(std::string_view name);

bool HasWildcards(std::string_view name);

// Name and extension are matched apart. "?" stands for one character, or for none at the end;
// "*" for the rest of the name or extension, whatever follows it.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace zevro

/*
 * Reads names by the rules of DOS and compares them with patterns, using text alone. ParseDosPath
 * walks the current directory and then the given name over one list of parts, and each part is
 * checked and put in upper case before it is added. Matching splits name and pattern at the first
 * dot and compares the halves separately.
 */
#include "station/dos_name.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.h"
#include "station/disk_error.h"

namespace zevro {
namespace {

bool IsPatternCharacter(char character) {
  return IsLetterOrDigit(character) || Contains("!#$%&'()-@^_`{}~*?", {&character, 1});
}

// A second dot stays in the extension, where Fits refuses it. "." and ".." stay whole; split, ".."
// would have the extension "." and "*." would miss it.
std::pair<std::string_view, std::string_view> BaseAndExtension(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || name == "." || name == "..") return {name, {}};
  return {TrimRight(name.substr(0, dot)), TrimRight(name.substr(dot + 1))};
}

// A "*" may stand for nothing, so it takes no room.
bool Fits(std::string_view half, std::size_t length) {
  return half.substr(0, half.find('*')).size() <= length &&
         std::ranges::all_of(half, IsPatternCharacter);
}

// In upper case, without padding, and without a dot unless there is an extension.
std::optional<std::string> Normalised(std::string_view part) {
  const auto [base, extension] = BaseAndExtension(part);
  // Refuses ".TXT" and the empty part in "A\\B", but lets ".*" through.
  if (base.empty() && !HasWildcards(extension)) return std::nullopt;
  if (!Fits(base, kBaseNameLength) || !Fits(extension, kExtensionLength)) return std::nullopt;
  return extension.empty() ? Upcase(base) : Upcase(base) + "." + Upcase(extension);
}

// Follows the parts of `steps`, which is all or some of `name`.
void Walk(DosPath& path, std::string_view steps, const std::string& name) {
  // A leading backslash drops what the current directory put there. From \DATA, "..\LOG" pops DATA
  // and adds LOG.
  if (steps.starts_with('\\')) {
    path.Parts.clear();
    steps.remove_prefix(1);
  }
  while (!steps.empty()) {
    const std::size_t end = std::min(steps.find('\\'), steps.size());
    const std::string_view part = TrimRight(steps.substr(0, end));
    // A backslash after the part, even a trailing one, makes it a directory, which must be named
    // exactly.
    if (end < steps.size() && HasWildcards(part)) throw DiskError::BadName(name);
    steps.remove_prefix(std::min(end + 1, steps.size()));
    if (part == "..") {
      if (path.Parts.empty()) throw DiskError(DosError::kPathNotFound, name);
      path.Parts.pop_back();
    } else if (part != ".") {
      const std::optional<std::string> normalised = Normalised(part);
      if (!normalised) throw DiskError::BadName(name);
      path.Parts.push_back(*normalised);
    }
  }
}

bool MatchesHalf(std::string_view half, std::string_view pattern) {
  for (const char wanted : pattern) {
    if (wanted == '*') return true;
    if (wanted != '?' && !half.starts_with(wanted)) return false;
    if (!half.empty()) half.remove_prefix(1);
  }
  return half.empty();
}

}  // namespace

DosPath ParseDosPath(std::string_view name, char current_drive,
                     std::string_view current_directory) {
  std::string_view steps = TrimRight(name);
  const std::string given(steps);
  DosPath path{.Drive = current_drive};
  if (steps.size() >= 2 && steps[1] == ':') {
    path.Drive = Upcase(steps[0]);
    steps.remove_prefix(2);
  }
  // Another drive starts at its root: with \DATA current on C, "A.TXT" is C:\DATA\A.TXT but
  // "D:A.TXT" is D:\A.TXT. The current drive must be given in upper case to compare equal.
  if (path.Drive == current_drive) Walk(path, current_directory, given);
  Walk(path, steps, given);
  return path;
}

std::string PathText(const DosPath& path) {
  std::string text = {path.Drive, ':'};
  for (const std::string& part : path.Parts) text += "\\" + part;
  return path.Parts.empty() ? text + "\\" : text;
}

bool IsDosName(std::string_view name) {
  // A name that normalising would alter beyond its case, such as "DATA.", is not one.
  return !HasWildcards(name) && Normalised(name) == Upcase(name);
}

bool HasWildcards(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const auto [base, extension] = BaseAndExtension(name);
  const auto [base_pattern, extension_pattern] = BaseAndExtension(pattern);
  return MatchesHalf(base, base_pattern) && MatchesHalf(extension, extension_pattern);
}

}  // namespace zevro

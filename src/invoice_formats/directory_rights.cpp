/*
 * Turns the host's answer about a directory into the network's rights byte, or into a negative
 * code when the path is not a full one, its drive has no volume name or the disk raises an error.
 */
#include "invoice_formats/directory_rights.h"

#include <string>

#include "base/text.h"

namespace zevro {
namespace {

using namespace directory_rights;

constexpr int kShortestPath = 4;
constexpr int kLongestPath = 67;

bool IsFullPath(std::string_view path) {
  return Length(path) >= kShortestPath && path.front() >= 'A' && path.front() <= 'Z' &&
         path.substr(1).starts_with(":\\");
}

// Read alone gives 0x01 | 0x04 = 0x05; read, write and search together give 0xDF, which equals
// kAll.
int RightsByte(const DirectoryAccess& access) {
  return (access.Read ? kRead | kOpen : 0) |
         (access.Write ? kWrite | kCreate | kDelete | kModify : 0) | (access.Search ? kSearch : 0);
}

}  // namespace

int EffectiveRights(Drives& drives, std::string_view path) try {
  const std::string directory = Upcase(path.substr(0, kLongestPath));
  if (!IsFullPath(directory)) return kNotAFullPath;
  const DriveSettings* drive = drives.SettingsOf(directory.front());
  if (drive == nullptr || drive->Volume.empty()) return kNotANetworkDrive;
  return RightsByte(drives.AccessTo(directory));
} catch (const DiskError&) {
  return kNoAnswer;
}

}  // namespace zevro

/*
 * Measures the room on a drive and identifies its medium, both by way of the root folder.
 */
#include "station/drive_space.h"

#include <algorithm>

#include "station/drives.h"

namespace zevro {

std::int64_t BytesIn(const Folder& folder) {
  std::int64_t bytes = 0;
  for (const auto& [name, entry] : EntriesOf(folder)) {
    bytes += entry.Status.IsFolder ? BytesIn(OpenSubfolder(folder, entry.HostName))
                                   : entry.Status.Version.Size;
  }
  return bytes;
}

DriveSpace Drives::Space(char drive) {
  const Folder root = EnterRoot(drive);
  DriveSpace space;
  Checked(disk_.Space(root.Handle.Number(), space), root.Subject);
  if (root.Drive.Capacity) {
    space.Capacity = *root.Drive.Capacity;
    // With a capacity of 360000 and 100000 used, 260000 are free, or fewer if the host has less.
    // An overfull drive shows 0.
    space.FreeBytes = std::clamp<std::int64_t>(space.Capacity - BytesIn(root), 0, space.FreeBytes);
  }
  return space;
}

std::pair<std::uint64_t, std::uint64_t> Drives::MediumIn(char drive) {
  const Folder root = EnterRoot(drive);
  std::uint64_t origin = 0;
  Checked(disk_.Origin(root.Handle.Number(), origin), root.Subject);
  // The origin tells a new folder from an old one whose inode it reuses.
  return {root.Root.Version.Device + origin, root.Root.Version.Inode};
}

}  // namespace zevro

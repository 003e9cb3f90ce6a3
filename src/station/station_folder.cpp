/*
 * Handles host paths that belong to no configured drive. OpenHostFolder opens a folder as though
 * it were a drive's root, so that locking, creating and appending can use the same folder helpers
 * as the drives; HostFileText opens its path directly. Each operation uses a Disk of its own that
 * ends with the call. AbsoluteHostPath works on the text of a path and asks the host only for the
 * current folder.
 */
#include "station/station_folder.h"

#include <fcntl.h>

#include <cerrno>

#include "base/code_page.h"
#include "station/disk_error.h"
#include "station/folder.h"
#include "station/host_file.h"

namespace zevro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStationLockName = ".zevro-station";

std::string Shown(const fs::path& path) { return FromUtf8(path.string()).value_or(path); }

bool IsHostFolder(const fs::path& path) {
  std::error_code unreachable;
  return fs::is_directory(path, unreachable);
}

// As the root of a drive of its own.
Folder OpenHostFolder(Disk& disk, const fs::path& path, const fs::path& subject,
                      bool shared = false) {
  try {
    // A volume name marks a network drive in the settings, and here it only passes on whether the
    // folder is shared.
    return OpenRoot(disk, {.Folder = path, .Volume = shared ? "SHARED" : ""}, Shown(subject));
  } catch (const DiskError& error) {
    // A root that is not ready means here that the user's path leads nowhere, so it is reported as
    // such. Other disk errors pass unchanged.
    if (error.Critical() != CriticalError::kDriveNotReady) throw;
    throw DiskError(DosError::kPathNotFound, Shown(subject));
  }
}

// These paths are the user's own choice, so a link is followed.
int OpenHostFile(const Folder& folder, const fs::path& path, int flags) {
  return folder.Host.Open(folder.Handle.Number(), path.filename(), flags | O_NONBLOCK, kFileMode);
}

}  // namespace

std::optional<StationLock> StationLock::Take(const fs::path& folder) {
  Disk disk;
  const Folder station = OpenHostFolder(disk, folder, folder);
  Descriptor file = OpenOrCreate(station, kStationLockName);
  if (!TryLockRange(station, file, kWholeFile, LockKind::kExclusive)) return std::nullopt;
  // The lock lasts as long as this file is open, so the descriptor moves into the result.
  return StationLock(std::move(file));
}

void MakeHostFolder(const fs::path& path, bool shared) {
  Disk disk;
  fs::path reached;
  // For /srv/one the parts are "/", "srv" and "one", and `reached` grows with each. The root
  // exists already, so the first folder to be created has a parent to open.
  for (const fs::path& part : AbsoluteHostPath(path)) {
    const fs::path next = reached / part;
    // Another station may make it at the same moment.
    if (!IsHostFolder(next) &&
        !CreateSubfolder(OpenHostFolder(disk, reached, next, shared), part) &&
        !IsHostFolder(next)) {
      throw DiskError(DosError::kAccessDenied, Shown(next));
    }
    reached = next;
  }
}

void AppendHostFile(const fs::path& path, std::string_view text) {
  Disk disk;
  // Made absolute first, because a bare file name has an empty parent path.
  const Folder folder = OpenHostFolder(disk, AbsoluteHostPath(path).parent_path(), path);
  const Descriptor file(Checked(OpenHostFile(folder, path, O_WRONLY | O_CREAT), folder.Subject));
  WriteBytes(folder, file, StatusOf(folder, file).Version.Size, text);
  FlushBytes(folder, file, true);
  // The file may be new, and then its entry in the folder must reach the medium too.
  FlushNames(folder);
}

std::optional<std::string> HostFileText(const fs::path& path) {
  Disk disk;
  const int result = disk.Open(AT_FDCWD, path, O_RDONLY | O_NONBLOCK, 0);
  // ENOTDIR means that an earlier part of the path is not a folder, so there can be no such file
  // either. Other failures are raised by Checked.
  if (result == -ENOENT || result == -ENOTDIR) return std::nullopt;
  const Descriptor file(Checked(result, Shown(path)));
  return ReadStart({.Host = disk, .Subject = Shown(path)}, file, kWholeFile.Length);
}

fs::path HostCurrentFolder() {
  std::error_code error;
  fs::path folder = fs::current_path(error);
  if (error) throw DiskError(DosError::kPathNotFound, "of the current folder");
  return folder;
}

fs::path AbsoluteHostPath(const fs::path& path, const fs::path& base) {
  // An absolute `path` replaces `base` altogether, by the rules of the "/" operator.
  fs::path whole = base / path;
  if (whole.is_relative()) whole = HostCurrentFolder() / whole;
  fs::path tidy;
  for (const fs::path& part : whole) {
    // A "/" at the end appears as an empty last part, so "/srv/./one/" becomes "/srv/one".
    if (!part.empty() && part != ".") tidy /= part;
  }
  return tidy;
}

}  // namespace zevro

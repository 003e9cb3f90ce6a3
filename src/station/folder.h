// A directory of a drive, held open on the host: the inside of Drives.
//
// A folder is reached from its drive's root one part at a time, and a symbolic link is never
// followed on the way or at the end. Whatever another process does to the names meanwhile, work
// through a Folder therefore stays inside the drive. Every failure is a DiskError.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "station/disk.h"
#include "station/settings.h"

namespace zevro {

// Nothing for "others". On a local drive the umask may take more away.
inline constexpr unsigned kFileMode = 0660;
inline constexpr unsigned kFolderMode = 0770;
inline constexpr unsigned kWriteBits = 0222;

struct Folder {
  Disk& Host;
  DriveSettings Drive;
  std::string Subject;  // the name that the program gave, for the errors
  std::filesystem::path Path;
  Descriptor Handle;
  HostStatus Root;  // of the drive, when it was entered
};

// A file or a folder that programs can see.
struct FolderEntry {
  std::string HostName;  // in whatever case the host has it
  HostStatus Status;
};

// A name in a folder, and what stands there, if anything.
struct NameInFolder {
  Folder Parent;
  std::string Name;
  std::optional<FolderEntry> Found;
};

inline bool IsShared(const DriveSettings& drive) { return !drive.Volume.empty(); }
inline bool IsReadOnly(const HostStatus& status) { return (status.Mode & kWriteBits) == 0; }
inline bool IsProtected(const Folder& folder) {
  return folder.Drive.Diskette && IsReadOnly(folder.Root);
}
inline bool IsSameFile(const FileVersion& first, const FileVersion& second) {
  return first.Device == second.Device && first.Inode == second.Inode;
}

Folder OpenRoot(Disk& disk, const DriveSettings& drive, const std::string& subject);
Folder OpenSubfolder(const Folder& parent, const std::string& host_name);

HostStatus StatusOf(const Folder& folder);
HostStatus StatusOf(const Folder& folder, const Descriptor& file);
// Of anything under exactly this name, visible or not.
std::optional<HostStatus> StatusOf(const Folder& folder, const std::string& host_name);
// Whether the name still leads to this open file.
bool LeadsTo(const Folder& folder, const std::string& host_name, const Descriptor& file);

// Of names that differ only in case, the first in ASCII order is the visible one. That is the
// upper-case name where it exists, which is found without reading the folder.
std::optional<FolderEntry> LookUp(const Folder& folder, const std::string& dos_name);
std::map<std::string, FolderEntry> EntriesOf(const Folder& folder);
std::vector<std::string> HostNamesIn(const Folder& folder);

// Fails on a write-protected diskette, for root too.
void RequireUnprotected(const Folder& folder);
// The same, and in a folder without write permission bits.
void RequireChangeable(const Folder& folder);

// Not open when the name is gone. Anything but a plain file is refused.
Descriptor OpenExisting(const Folder& folder, const std::string& host_name, bool for_writing);
// For reading and writing. Not open when the name is taken.
Descriptor CreateNew(const Folder& folder, const std::string& host_name);
Descriptor OpenOrCreate(const Folder& folder, const std::string& host_name);
// False when the name is taken.
bool CreateSubfolder(const Folder& folder, const std::string& host_name);

// These return when the folder's names are on the medium.
void RemoveName(const Folder& folder, const std::string& host_name);
void FlushNames(const Folder& folder);

}  // namespace zevro

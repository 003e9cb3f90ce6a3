/*
 * Opens, looks up, creates and removes names relative to a folder's open handle, so that work
 * stays in that folder even if its path is renamed meanwhile. OpenRoot starts the chain and
 * records the root's status; OpenSubfolder goes down one part at a time and hands that status on,
 * and the write-protection check relies on it. Functions that open or create report a lost race as
 * a closed Descriptor or false, and OpenOrCreate turns this into another attempt. Failures carry
 * the folder's Subject, the name the program gave.
 */
#include "station/folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "base/text.h"
#include "station/disk_error.h"
#include "station/dos_name.h"

namespace zevro {
namespace {

// ENOTDIR and ELOOP are how the host refuses a plain file or a symbolic link where a folder is
// wanted, so these too are reported as a place that is not there.
bool IsMissing(int result) { return result == -ENOENT || result == -ENOTDIR || result == -ELOOP; }

std::optional<FolderEntry> VisibleEntry(const Folder& folder, const std::string& host_name) {
  const std::optional<HostStatus> status = StatusOf(folder, host_name);
  if (!status || !(status->IsFile || status->IsFolder)) return std::nullopt;
  return FolderEntry{host_name, *status};
}

// Opens something new to the other stations. A file system without owners refuses, and there its
// mount decides; so does the host when this user is not in the folder's group.
void Share(const Folder& folder, const Descriptor& created, unsigned mode) {
  const auto check = [&](int result) {
    if (result != -EPERM && result != -ENOTSUP && result != -EINVAL) {
      Checked(result, folder.Subject);
    }
  };
  // The group is set first, so that the mode then opens the file to the folder's group and not to
  // the creator's own. The mode is set explicitly because the umask may have cut the one given at
  // creation.
  check(folder.Host.SetGroup(created.Number(), StatusOf(folder).Group));
  check(folder.Host.SetMode(created.Number(), mode));
}

}  // namespace

Folder OpenRoot(Disk& disk, const DriveSettings& drive, const std::string& subject) {
  // Unlike OpenSubfolder this has no O_NOFOLLOW: the folder configured for the drive may itself be
  // a link.
  const int result = disk.Open(AT_FDCWD, drive.Folder, O_PATH | O_DIRECTORY, 0);
  if (IsMissing(result)) throw DiskError(CriticalError::kDriveNotReady, subject);
  Folder root{disk, drive, subject, drive.Folder, Descriptor(Checked(result, subject))};
  // Needs the handle, hence the second step. IsProtected reads this copy, and RequireRoom compares
  // it with a later one to notice a changed medium.
  root.Root = StatusOf(root);
  return root;
}

Folder OpenSubfolder(const Folder& parent, const std::string& host_name) {
  // The name is resolved from the parent's handle; the longer Path below is recorded but not used
  // to open anything here.
  const int result =
      parent.Host.Open(parent.Handle.Number(), host_name, O_PATH | O_DIRECTORY | O_NOFOLLOW, 0);
  if (IsMissing(result)) throw DiskError(DosError::kPathNotFound, parent.Subject);
  Descriptor handle(Checked(result, parent.Subject));
  return {parent.Host,       parent.Drive, parent.Subject, parent.Path / host_name,
          std::move(handle), parent.Root};
}

HostStatus StatusOf(const Folder& folder) { return StatusOf(folder, folder.Handle); }

HostStatus StatusOf(const Folder& folder, const Descriptor& file) {
  HostStatus status;
  Checked(folder.Host.Status(file.Number(), status), folder.Subject);
  return status;
}

std::optional<HostStatus> StatusOf(const Folder& folder, const std::string& host_name) {
  HostStatus status;
  const int result = folder.Host.StatusOfName(folder.Handle.Number(), host_name, status);
  if (result == -ENOENT) return std::nullopt;
  Checked(result, folder.Subject, CriticalError::kReadFault);
  return status;
}

bool LeadsTo(const Folder& folder, const std::string& host_name, const Descriptor& file) {
  const std::optional<HostStatus> named = StatusOf(folder, host_name);
  return named && IsSameFile(named->Version, StatusOf(folder, file).Version);
}

// The name must already be in upper case, since it is compared with upcased host names. Where
// "Client.dat" and "client.dat" both exist, the sorted list puts "Client.dat" first and it is
// chosen. A match that is neither file nor folder is passed over for the next one.
std::optional<FolderEntry> LookUp(const Folder& folder, const std::string& dos_name) {
  if (std::optional<FolderEntry> entry = VisibleEntry(folder, dos_name)) return entry;
  for (const std::string& host_name : HostNamesIn(folder)) {
    if (Upcase(host_name) != dos_name) continue;
    if (std::optional<FolderEntry> entry = VisibleEntry(folder, host_name)) return entry;
  }
  return std::nullopt;
}

std::map<std::string, FolderEntry> EntriesOf(const Folder& folder) {
  std::map<std::string, FolderEntry> entries;
  for (const std::string& host_name : HostNamesIn(folder)) {
    if (!IsDosName(host_name)) continue;
    if (const auto entry = VisibleEntry(folder, host_name)) {
      // emplace keeps the entry that is already there, so the first name in sorted order wins, as
      // in LookUp.
      entries.emplace(Upcase(host_name), *entry);
    }
  }
  return entries;
}

std::vector<std::string> HostNamesIn(const Folder& folder) {
  std::vector<std::string> names;
  Checked(folder.Host.List(folder.Handle.Number(), names), folder.Subject,
          CriticalError::kReadFault);
  // The choice among names that differ only in case depends on this order, which the host does not
  // promise.
  std::ranges::sort(names);
  return names;
}

void RequireUnprotected(const Folder& folder) {
  if (IsProtected(folder)) throw DiskError(CriticalError::kWriteProtected, folder.Subject);
}

void RequireChangeable(const Folder& folder) {
  RequireUnprotected(folder);
  // The folder's own permission bits are asked for afresh, while the protection above comes from
  // the root's status on entry.
  if (IsReadOnly(StatusOf(folder))) throw DiskError(DosError::kAccessDenied, folder.Subject);
}

Descriptor OpenExisting(const Folder& folder, const std::string& host_name, bool for_writing) {
  // Not blocking, in case a pipe has taken the file's place since it was looked up.
  const int flags = (for_writing ? O_RDWR : O_RDONLY) | O_NOFOLLOW;
  int result = folder.Host.Open(folder.Handle.Number(), host_name, flags | O_NONBLOCK, 0);
  // A file server has lent the file to a client, and needs a moment to get it back.
  if (result == -EWOULDBLOCK) {
    result = folder.Host.Open(folder.Handle.Number(), host_name, flags, 0);
  }
  if (result == -ENOENT) return {};
  Descriptor file(Checked(result, folder.Subject));
  // Kind and permission are checked on the open handle, so another process cannot swap the file
  // between check and use. The bits count even for a user whom the host would let write regardless
  // of them.
  const HostStatus status = StatusOf(folder, file);
  if (!status.IsFile || (for_writing && IsReadOnly(status))) {
    throw DiskError(DosError::kAccessDenied, folder.Subject);
  }
  return file;
}

Descriptor CreateNew(const Folder& folder, const std::string& host_name) {
  RequireChangeable(folder);
  const int result =
      folder.Host.Open(folder.Handle.Number(), host_name, O_RDWR | O_CREAT | O_EXCL, kFileMode);
  if (result == -EEXIST) return {};
  Descriptor file(Checked(result, folder.Subject, CriticalError::kWriteFault));
  try {
    if (IsShared(folder.Drive)) Share(folder, file, kFileMode);
  } catch (const DiskError&) {
    // It would shut the other stations out for good.
    folder.Host.Remove(folder.Handle.Number(), host_name);
    throw;
  }
  return file;
}

Descriptor OpenOrCreate(const Folder& folder, const std::string& host_name) {
  // Another station may create or remove the file between any two of these steps.
  for (;;) {
    const std::optional<HostStatus> status = StatusOf(folder, host_name);
    if (status && !status->IsFile) throw DiskError(DosError::kAccessDenied, folder.Subject);
    Descriptor file = status ? OpenExisting(folder, host_name, true) : CreateNew(folder, host_name);
    // A closed handle means that the name came or went since the status was taken. If the file was
    // removed before OpenExisting, for instance, the next round finds nothing and creates it.
    if (file.IsOpen()) return file;
  }
}

bool CreateSubfolder(const Folder& folder, const std::string& host_name) {
  RequireChangeable(folder);
  const int result = folder.Host.MakeFolder(folder.Handle.Number(), host_name, kFolderMode);
  if (result == -EEXIST) return false;
  Checked(result, folder.Subject, CriticalError::kWriteFault);
  if (IsShared(folder.Drive)) {
    // Opened with O_RDONLY and not O_PATH, because the host refuses to change group or mode
    // through an O_PATH handle.
    const int created =
        folder.Host.Open(folder.Handle.Number(), host_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, 0);
    // The set-group-ID bit lets whatever is created inside inherit this folder's group.
    Share(folder, Descriptor(Checked(created, folder.Subject)), kFolderMode | S_ISGID);
  }
  FlushNames(folder);
  return true;
}

void RemoveName(const Folder& folder, const std::string& host_name) {
  Checked(folder.Host.Remove(folder.Handle.Number(), host_name), folder.Subject,
          CriticalError::kWriteFault);
  FlushNames(folder);
}

void FlushNames(const Folder& folder) {
  Checked(folder.Host.FlushFolder(folder.Handle.Number()), folder.Subject,
          CriticalError::kWriteFault);
}

}  // namespace zevro

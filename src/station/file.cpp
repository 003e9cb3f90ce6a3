/*
 * Carries out reads, writes, locks and flushes on one open drive file, using the handle in its
 * OpenDriveFile and the Disk of the folder it came from. Calls that change contents, length or
 * stamp first pass RequireRoom, which checks permission and, where it matters, the medium and the
 * space left. Flush puts what was written on the medium; Close does so by itself only for a
 * writable file while the verify switch is on. Comparing Version with VersionUnderItsName shows
 * whether the name still leads to the open file.
 */
#include "station/file.h"

#include <fcntl.h>

#include <cerrno>

#include "station/disk_error.h"
#include "station/drive_space.h"
#include "station/file_stamp.h"
#include "station/host_file.h"
#include "station/open_file.h"

namespace zevro {
namespace {

// Fails unless the file may be changed, and grow to `end` bytes. On a fixed drive without a
// capacity that takes no request to the host.
void RequireRoom(const OpenDriveFile& file, std::int64_t end) {
  const Folder& parent = file.Parent;
  if (!file.Writable) throw DiskError(DosError::kAccessDenied, parent.Subject);
  if (!parent.Drive.Diskette && !parent.Drive.Capacity) return;

  // The root is opened again by its path and compared with the one recorded when the folder was
  // entered, so a changed diskette fails as not ready before anything is written to it. Write
  // protection is judged on this fresh root too.
  const Folder root = OpenRoot(parent.Host, parent.Drive, parent.Subject);
  if (!IsSameFile(root.Root.Version, parent.Root.Version)) {
    throw DiskError(CriticalError::kDriveNotReady, parent.Subject);
  }
  RequireUnprotected(root);
  if (!parent.Drive.Capacity) return;

  const std::int64_t size = StatusOf(parent, file.Handle).Version.Size;
  if (end <= size) return;
  // A pending file counts in full, another one by its growth. With a capacity of 1000 and 900
  // bytes in use, a file of 50 may grow to 150 but not to 151, while a pending one may grow to
  // 100.
  const std::int64_t uncounted = file.Pending ? end : end - size;
  if (uncounted > *parent.Drive.Capacity - BytesIn(root)) {
    throw DiskError(DosError::kDiskFull, parent.Subject);
  }
}

// On a network, a file that another machine has removed is not even there to be asked about.
FileVersion VersionFrom(int result, const HostStatus& status, const OpenDriveFile& file) {
  if (result == -ENOENT || result == -ENOTDIR || result == -ESTALE) return {.Removed = true};
  Checked(result, file.Parent.Subject);
  // A folder or anything else that is not a plain file counts as no file at all.
  return status.IsFile ? status.Version : FileVersion{.Removed = true};
}

}  // namespace

// Defaulted here and not in the header, because unique_ptr needs the complete OpenDriveFile to
// destroy it.
File::File() = default;
File::File(std::unique_ptr<OpenDriveFile> open) : open_(std::move(open)) {}
File::File(File&& other) noexcept = default;
File& File::operator=(File&& other) noexcept = default;
File::~File() = default;

bool File::IsOpen() const { return open_ != nullptr; }

OpenDriveFile& File::Opened() const {
  if (!open_) throw DiskError(DosError::kInvalidHandle, "");
  return *open_;
}

std::size_t File::ReadAt(std::int64_t offset, std::span<char> buffer) const {
  const OpenDriveFile& file = Opened();
  return ReadBytes(file.Parent, file.Handle, offset, buffer);
}

std::string File::ReadAll() const {
  const OpenDriveFile& file = Opened();
  return ReadStart(file.Parent, file.Handle, kWholeFile.Length);
}

void File::WriteAt(std::int64_t offset, std::string_view bytes) {
  const OpenDriveFile& file = Opened();
  RequireRoom(file, offset + std::ssize(bytes));
  WriteBytes(file.Parent, file.Handle, offset, bytes);
}

// Under a lock, because the host's own way to append is not safe over a network.
void File::Append(std::string_view bytes) {
  const OpenDriveFile& file = Opened();
  Disk& disk = file.Parent.Host;
  LockRange(file.Parent, file.Handle, kUpdating, LockKind::kExclusive);
  // Stays empty when Size itself fails, so the handler never cuts the file to a length it did not
  // learn.
  std::optional<std::int64_t> end;
  try {
    end = Size();
    WriteAt(*end, bytes);
  } catch (...) {
    // Half a record would put every later one out of step.
    if (end) disk.Resize(file.Handle.Number(), *end);
    // The lock is held until the file has been cut back; otherwise another station could append
    // behind the partial record and lose its own bytes to the cut.
    disk.Unlock(file.Handle.Number(), kUpdating);
    throw;
  }
  disk.Unlock(file.Handle.Number(), kUpdating);
}

std::int64_t File::Size() const {
  const OpenDriveFile& file = Opened();
  return StatusOf(file.Parent, file.Handle).Version.Size;
}

void File::Resize(std::int64_t size) {
  const OpenDriveFile& file = Opened();
  RequireRoom(file, size);
  Checked(file.Parent.Host.Resize(file.Handle.Number(), size), file.Parent.Subject,
          CriticalError::kWriteFault);
}

void File::Flush() {
  OpenDriveFile& file = Opened();
  FlushBytes(file.Parent, file.Handle, file.StatusUnflushed);
  // Reached only when the flush succeeded, so after a failure the next one still includes the
  // status.
  file.StatusUnflushed = false;
  // The folder's names are flushed once; then its handle is let go, and later calls skip this
  // step. The rest of Parent stays in use. A pending file keeps the handle.
  if (file.Parent.Handle.IsOpen() && !file.Pending) {
    FlushNames(file.Parent);
    file.Parent.Handle = {};
  }
}

FileStamp File::Stamp() const {
  const OpenDriveFile& file = Opened();
  return StampOf(StatusOf(file.Parent, file.Handle).Version);
}

void File::SetStamp(FileStamp stamp) {
  OpenDriveFile& file = Opened();
  // An end of 0 never exceeds the size, so this tests permission and medium but not space.
  RequireRoom(file, 0);
  Checked(file.Parent.Host.SetModified(file.Handle.Number(), HostSeconds(stamp)),
          file.Parent.Subject, CriticalError::kWriteFault);
  file.StatusUnflushed = true;
}

FileVersion File::Version() const {
  const OpenDriveFile& file = Opened();
  HostStatus status;
  const int result = file.Parent.Host.Status(file.Handle.Number(), status);
  return VersionFrom(result, status, file);
}

FileVersion File::VersionUnderItsName() const {
  const OpenDriveFile& file = Opened();
  HostStatus status;
  // Asks by path and not by handle, so a file that has since taken over the name is reported with
  // its own inode.
  const int result = file.Parent.Host.StatusOfName(AT_FDCWD, file.HostPath, status);
  return VersionFrom(result, status, file);
}

void File::Lock(LockKind kind) {
  const OpenDriveFile& file = Opened();
  LockRange(file.Parent, file.Handle, kWholeFile, kind);
}

void File::Unlock() noexcept {
  // Does not go through Opened, which throws when the file is not open.
  if (open_) open_->Parent.Host.Unlock(open_->Handle.Number(), kWholeFile);
}

void File::Close() {
  if (!open_) return;
  File closing(std::move(open_));  // it is closed also when this fails
  OpenDriveFile& file = closing.Opened();
  if (*file.Verify && file.Writable) closing.Flush();
  Checked(file.Parent.Host.Close(std::move(file.Handle)), file.Parent.Subject,
          CriticalError::kWriteFault);
}

}  // namespace zevro

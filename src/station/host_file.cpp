/*
 * Turns single host calls, which may move fewer bytes than asked, into whole reads and writes, and
 * failed calls into a DiskError with the folder's Subject.
 */
#include "station/host_file.h"

#include <algorithm>
#include <cerrno>

#include "station/disk_error.h"

namespace zevro {

std::size_t ReadBytes(const Folder& folder, const Descriptor& file, std::int64_t offset,
                      std::span<char> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const std::int64_t count =
        Checked(folder.Host.Read(file.Number(), offset + done, buffer.subspan(done)),
                folder.Subject, CriticalError::kReadFault);
    // Zero bytes mean the end of the file: a buffer of 100 on a file of 70 returns 70.
    if (count == 0) break;
    done += count;
  }
  return done;
}

std::string ReadStart(const Folder& folder, const Descriptor& file, std::int64_t most_bytes) {
  std::string bytes(std::min(StatusOf(folder, file).Version.Size, most_bytes), '\0');
  // Cuts the string to what was read, in case the file shrank after its size was taken. Bytes
  // added since then are not read.
  bytes.resize(ReadBytes(folder, file, 0, bytes));
  return bytes;
}

void WriteBytes(const Folder& folder, const Descriptor& file, std::int64_t offset,
                std::string_view bytes) {
  while (!bytes.empty()) {
    const std::int64_t count = Checked(folder.Host.Write(file.Number(), offset, bytes),
                                       folder.Subject, CriticalError::kWriteFault);
    // Without this, a host that accepts nothing more would keep the loop running forever.
    if (count == 0) throw DiskError(DosError::kDiskFull, folder.Subject);
    offset += count;
    bytes.remove_prefix(count);
  }
}

void FlushBytes(const Folder& folder, const Descriptor& file, bool with_status) {
  Checked(folder.Host.Flush(file.Number(), with_status), folder.Subject,
          CriticalError::kWriteFault);
}

void LockRange(const Folder& folder, const Descriptor& file, ByteRange range, LockKind kind) {
  Checked(folder.Host.Lock(file.Number(), range, kind, true), folder.Subject);
}

bool TryLockRange(const Folder& folder, const Descriptor& file, ByteRange range, LockKind kind) {
  const int result = folder.Host.Lock(file.Number(), range, kind, false);
  // Only a lock held elsewhere gives false; other failures are thrown.
  if (result == -EAGAIN) return false;
  Checked(result, folder.Subject);
  return true;
}

}  // namespace zevro

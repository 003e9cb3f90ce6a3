/*
 * Makes a temporary file beside its target, hands it to the caller open and locked, and later
 * renames it over the target. The constructor first sweeps the folder for abandoned files. From
 * then on `name_` holds the state: while it is not empty, the destructor removes that file.
 */
#include "station/replacement.h"

#include <fcntl.h>

#include <random>

#include "station/disk_error.h"
#include "station/host_file.h"

namespace zevro {
namespace {

constexpr std::string_view kPrefix = ".zevro-new-";

std::string FreshName() {
  std::random_device random;
  return std::string(kPrefix) + std::to_string(random()) + "-" + std::to_string(random());
}

// A leftover that cannot be removed, being another user's, is no reason to stop the work.
void RemoveLeftovers(const Folder& folder) {
  Disk& disk = folder.Host;
  for (const std::string& name : HostNamesIn(folder)) {
    if (!name.starts_with(kPrefix)) continue;
    const std::optional<HostStatus> status = StatusOf(folder, name);
    if (!status || !status->IsFile) continue;
    const Descriptor file(
        disk.Open(folder.Handle.Number(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0));
    // The maker's exclusive lock keeps this shared one from being granted, so success shows that
    // nobody is writing the file any more.
    if (file.IsOpen() && disk.Lock(file.Number(), kBeingWritten, LockKind::kShared, false) == 0) {
      disk.Remove(folder.Handle.Number(), name);
    }
  }
}

}  // namespace

Replacement::Replacement(const Folder& folder, Descriptor& file) : folder_(folder) {
  RequireChangeable(folder);
  RemoveLeftovers(folder);
  try {
    // Until it is locked, another station may take the new file for a leftover.
    do {
      name_ = FreshName();
      file = CreateNew(folder, name_);
      // Another station's sweep may have removed the name before this lock was held. The loop
      // therefore ends only if the name still leads to this file.
      if (file.IsOpen()) LockRange(folder, file, kBeingWritten, LockKind::kExclusive);
    } while (!file.IsOpen() || !LeadsTo(folder, name_, file));
  } catch (const DiskError&) {
    // No destructor runs for an object whose constructor throws, so the file is removed here.
    folder.Host.Remove(folder.Handle.Number(), name_);
    throw;
  }
}

Replacement::~Replacement() {
  if (!name_.empty()) folder_.Host.Remove(folder_.Handle.Number(), name_);
}

void Replacement::PutInPlaceOf(const std::string& host_name) {
  Checked(folder_.Host.Rename(folder_.Handle.Number(), name_, host_name), folder_.Subject,
          CriticalError::kWriteFault);
  // Cleared before the flush, so that the destructor leaves the old name alone even if FlushNames
  // throws.
  name_.clear();
  FlushNames(folder_);
}

}  // namespace zevro

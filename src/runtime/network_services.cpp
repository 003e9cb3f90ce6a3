/*
 * Asks the station's network for locks whose names are the file's name plus a suffix for their
 * purpose. The suffixes differ, so a lock on one operation does not meet the lock on the whole
 * file.
 */
#include "runtime/network_services.h"

namespace zevro {
namespace {

NetworkLock TakeLock(Station& station, const std::string& name, LockKind kind) {
  // A refusal gives a null pointer, for which unique_ptr never calls its deleter, so no lock is
  // freed that was not taken.
  return {station.Network.Lock(name, kind) ? &station.Network : nullptr, LockRelease{name}};
}

std::string WholeFileLockName(const std::string& file) { return file + "ALL"; }

}  // namespace

NetworkLock RtLockFileSet(Station& station, const std::string& file) {
  return TakeLock(station, WholeFileLockName(file), LockKind::kExclusive);
}

void RtUnlockFileSet(Station& station, const std::string& file) {
  station.Network.Unlock(WholeFileLockName(file));
}

NetworkLock RtBeginFileOperation(Station& station, const std::string& file, LockKind kind) {
  return TakeLock(station, file + "OPERATION", kind);
}

bool LogLogicalRecord(Station& station, const std::string& file) {
  return station.Network.Lock(file + "USED", LockKind::kShared);
}

bool RtNetworkFileCall(Station& station, const std::string& file) try {
  const int attributes = station.Drives.Attributes(file);
  if ((attributes & attribute::kShareable) == 0) {
    station.Drives.SetAttributes(file, attributes | attribute::kShareable);
  }
  return true;
} catch (const DiskError&) {
  return false;
}

}  // namespace zevro

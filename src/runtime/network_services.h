// What a program on a network tells the other stations. Each file is given with its directory.
#pragma once

#include <memory>
#include <string>

#include "station/station.h"

namespace zevro {

// Frees one of this station's locks.
struct LockRelease {
  std::string Name;
  void operator()(Network* network) const noexcept { network->Unlock(Name); }
};

// A lock that this station holds until the value is reset or goes out of scope; empty when it was
// refused. After release() the station keeps it.
using NetworkLock = std::unique_ptr<Network, LockRelease>;

// Locks a file as a whole, for as long as a program works on it.
NetworkLock RtLockFileSet(Station& station, const std::string& file);

// Frees that lock also when it was kept; does nothing when this station does not hold it.
void RtUnlockFileSet(Station& station, const std::string& file);

// Keeps one operation on a file apart from the changes of other stations. It ends with the lock.
NetworkLock RtBeginFileOperation(Station& station, const std::string& file, LockKind kind);

// Announces that this station uses the file, which hinders nobody. False when it was refused.
[[nodiscard]] bool LogLogicalRecord(Station& station, const std::string& file);

// Marks a system file as shareable. The mark is only a courtesy to whoever lists the directory, so
// the answer, whether it could be set, may be ignored.
bool RtNetworkFileCall(Station& station, const std::string& file);

}  // namespace zevro

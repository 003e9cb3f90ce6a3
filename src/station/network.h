// How stations keep out of each other's way: locks that are known by name.
//
// Stations are processes that share a folder, on one machine or over a network file system. They
// meet in the kernel's byte-range locks, so a station that dies frees whatever it held.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "station/drives.h"

namespace zevro {

class Network {
 public:
  explicit Network(Drives& drives) : drives_(drives) {}

  // A lock's name is a directory, a backslash and any text: "F:\DATA\ZEVROCTL.DATALL". Stations
  // mean the same lock when they reach the same folder and give the same text.
  //
  // Waits while another station stands in the way, and answers false when its patience runs out.
  // A station that holds the lock gets it again; one Unlock frees it. A directory that cannot be
  // reached is a DiskError.
  [[nodiscard]] bool Lock(std::string_view name, LockKind kind);
  // The same without the wait, for a lock that a station holds for as long as it works.
  [[nodiscard]] bool TryLock(std::string_view name, LockKind kind);
  // Does nothing when this station does not hold the lock.
  void Unlock(std::string_view name) noexcept;

  // Five seconds, unless a test has no time for that.
  void SetPatience(std::chrono::milliseconds patience) { patience_ = patience; }

 private:
  struct HeldLock {
    FileVersion Directory;
    std::string Text;
    std::set<std::string> FullNames;  // under which it was asked for
    LockKind Kind;
    Descriptor LockFile;
  };

  bool Lock(std::string_view name, LockKind kind, std::chrono::milliseconds patience);
  bool Acquire(const Folder& folder, const HeldLock& lock, LockKind kind,
               std::chrono::milliseconds patience) const;
  std::string FullLockName(std::string_view name) const;

  Drives& drives_;
  std::chrono::milliseconds patience_ = std::chrono::seconds(5);
  std::vector<HeldLock> held_;
};

}  // namespace zevro

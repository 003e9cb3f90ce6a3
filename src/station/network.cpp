#include "station/network.h"

#include <algorithm>
#include <thread>

#include "base/checksum.h"
#include "station/folder.h"
#include "station/host_file.h"

namespace zevro {
namespace {

// It stays empty, and stays for good: removing it would part the stations that have it open from
// those that come later.
constexpr const char* kLockFileName = ".zevro-locks";

std::string_view DirectoryOf(std::string_view name) {
  const std::size_t backslash = name.rfind('\\');
  if (backslash != std::string_view::npos) return name.substr(0, backslash + 1);
  return name.substr(0, name.find(':') == 1 ? 2 : 0);
}

std::string_view TextOf(std::string_view name) { return name.substr(DirectoryOf(name).size()); }

// The byte of the lock file that stands for a text, on which all stations on a share must agree.
ByteRange ByteFor(std::string_view text) {
  return {.Start = static_cast<std::int64_t>(Checksum(text) % kWholeFile.Length)};
}

}  // namespace

bool Network::Lock(std::string_view name, LockKind kind) { return Lock(name, kind, patience_); }

bool Network::TryLock(std::string_view name, LockKind kind) {
  return Lock(name, kind, std::chrono::milliseconds(0));
}

bool Network::Lock(std::string_view name, LockKind kind, std::chrono::milliseconds patience) {
  const Folder folder = drives_.EnterDirectory(DirectoryOf(name));
  const FileVersion directory = StatusOf(folder).Version;
  const auto held = std::ranges::find_if(held_, [&](const HeldLock& lock) {
    return IsSameFile(lock.Directory, directory) && lock.Text == TextOf(name);
  });
  if (held == held_.end()) {
    HeldLock lock{directory,
                  std::string(TextOf(name)),
                  {FullLockName(name)},
                  kind,
                  OpenOrCreate(folder, kLockFileName)};
    if (!Acquire(folder, lock, kind, patience)) return false;
    held_.push_back(std::move(lock));
    return true;
  }
  if (held->Kind == LockKind::kShared && kind == LockKind::kExclusive) {
    if (!Acquire(folder, *held, kind, patience)) return false;
    held->Kind = kind;
  }
  held->FullNames.insert(FullLockName(name));
  return true;
}

// Asks nothing of the disk, so that it works on the way out of a disk failure too.
void Network::Unlock(std::string_view name) noexcept {
  try {
    const std::string full_name = FullLockName(name);
    std::erase_if(held_, [&](const HeldLock& lock) { return lock.FullNames.contains(full_name); });
  } catch (const DiskError&) {
    return;  // no lock can be held under a bad name
  }
}

// The kernel can wait only for ever, so this sleeps and asks again.
bool Network::Acquire(const Folder& folder, const HeldLock& lock, LockKind kind,
                      std::chrono::milliseconds patience) const {
  constexpr std::chrono::milliseconds kLongestPause(16);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::chrono::milliseconds pause(1);
  while (!TryLockRange(folder, lock.LockFile, ByteFor(lock.Text), kind)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, kLongestPause);
  }
  return true;
}

std::string Network::FullLockName(std::string_view name) const {
  return drives_.FullName(DirectoryOf(name)) + "\\" + std::string(TextOf(name));
}

}  // namespace zevro

// Disk work that answers with a number instead of an error, so that the backup engine can show the
// number and ask for the diskette again.
//
// A result is 0 for success, 1 to 255 for a critical error of the device (255: write-protected),
// and 256 plus the DOS error code for a request that was refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "station/drives.h"

namespace zevro {

inline constexpr int kWriteProtectedResult = 255;
inline constexpr int kLabelTooLongResult = 512;
inline constexpr int kLongestLabel = 11;

constexpr int ResultOf(DosError error) { return 256 + static_cast<int>(error); }
constexpr bool IsCritical(int result) { return result > 0 && result <= kWriteProtectedResult; }

// Makes any calls to the drives and their files, and gives the result of the first that fails.
// What the drive said of that failure goes into `said`, when it is given.
int CriticalErrorTrap(const std::function<void()>& calls, std::string* said = nullptr);

// A write-protected disk counts as a refusal here: 339.
int SafeDeleteFile(Drives& drives, std::string_view name);

// An empty label removes the one that the drive has.
int SetVolumeLabel(Drives& drives, std::string_view label, char drive);

}  // namespace zevro

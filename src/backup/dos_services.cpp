/*
 * Turns the DiskErrors that drive calls throw into result numbers. CriticalErrorTrap does this for
 * the other two functions; exceptions of other types pass through it.
 */
#include "backup/dos_services.h"

#include <optional>

#include "base/text.h"

namespace zevro {

int CriticalErrorTrap(const std::function<void()>& calls, std::string* said) {
  try {
    calls();
    return 0;
  } catch (const DiskError& error) {
    if (said != nullptr) *said = error.what();
    const std::optional<CriticalError> critical = error.Critical();
    if (!critical) return ResultOf(error.Code());
    // Its own code is 0, which would read as success.
    if (*critical == CriticalError::kWriteProtected) return kWriteProtectedResult;
    return static_cast<int>(*critical);
  }
}

int SafeDeleteFile(Drives& drives, std::string_view name) {
  // The trap's 255 for write protection is changed afterwards, so IsCritical is false for it here.
  const int result = CriticalErrorTrap([&] { drives.Delete(name); });
  return result == kWriteProtectedResult ? ResultOf(DosError::kCriticalFailure) : result;
}

int SetVolumeLabel(Drives& drives, std::string_view label, char drive) {
  // Eleven characters pass; twelve give 512 without a call to the drive.
  if (Length(label) > kLongestLabel) return kLabelTooLongResult;
  return CriticalErrorTrap([&] { drives.SetVolumeLabel(drive, label); });
}

}  // namespace zevro

// How a drive fails.
//
// Left alone, a DiskError is a numbered error like any other and reaches the error trap. The few
// routines that answer with a DOS code instead catch it and take the code from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/error.h"

namespace zevro {

enum class DosError {
  kNone = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInvalidDrive = 15,
  kNoMoreFiles = 18,
  kLockViolation = 33,
  kDiskFull = 39,
  kCriticalFailure = 83,  // the call met a critical error
};

// A fault of the device itself, rather than a request that was refused.
enum class CriticalError {
  kWriteProtected = 0,
  kDriveNotReady = 2,
  kWriteFault = 10,
  kReadFault = 11,
  kGeneralFailure = 12,
};

class DiskError : public NumberedError {
 public:
  // The name is that of the file or directory, as the program gave it.
  DiskError(DosError code, const std::string& name);
  DiskError(CriticalError critical, const std::string& name);
  // A name that breaks the rules of DOS, which answers it with "path not found".
  static DiskError BadName(const std::string& name);

  DosError Code() const { return code_; }
  std::optional<CriticalError> Critical() const { return critical_; }

 private:
  DiskError(const NumberedError& error, DosError code) : NumberedError(error), code_(code) {}

  DosError code_;
  std::optional<CriticalError> critical_;
};

// Passes on the result of a request to the Disk, or throws the DiskError that it stands for.
// An error number that says nothing more precise is reported as the given fault.
std::int64_t Checked(std::int64_t result, const std::string& name,
                     CriticalError fault = CriticalError::kGeneralFailure);

}  // namespace zevro

/*
 * Turns failures of the host into numbered errors that also carry a DOS code. Checked takes the
 * negated error number of a Disk request and throws a DiskError with either a DosError or a
 * CriticalError. The constructors get the error number and the message from the two Explained
 * tables. A critical fault has two codes: Code() is then kCriticalFailure, and Critical() tells
 * which fault it was.
 */
#include "station/disk_error.h"

#include <cerrno>

namespace zevro {
namespace {

NumberedError Explained(DosError code, const std::string& name) {
  switch (code) {
    case DosError::kFileNotFound:
    case DosError::kNoMoreFiles:
      return {ErrorNumber::kFileNotFound, "The file " + name + " was not found."};
    case DosError::kPathNotFound:
      return {ErrorNumber::kPathNotFound, "The path " + name + " was not found."};
    case DosError::kTooManyOpenFiles:
      return {ErrorNumber::kDirectoryFull, "Too many files are open to use " + name + "."};
    case DosError::kAccessDenied:
      return {ErrorNumber::kAccessDenied, "Access to " + name + " was denied."};
    case DosError::kInvalidHandle:
      return {ErrorNumber::kFileNotOpen, "A file was used that is not open."};
    case DosError::kInvalidDrive:
      return {ErrorNumber::kPathNotFound, "This station has no drive for " + name + "."};
    case DosError::kLockViolation:
      return {ErrorNumber::kRefused, "A lock on " + name + " was refused."};
    case DosError::kDiskFull:
      return {ErrorNumber::kDiskFull, "The disk has no more room for " + name + "."};
    default: return {ErrorNumber::kInputOutput, "The disk failed at " + name + "."};
  }
}

NumberedError Explained(CriticalError critical, const std::string& name) {
  switch (critical) {
    case CriticalError::kWriteProtected:
      return {ErrorNumber::kWriteProtected, "The disk for " + name + " is write-protected."};
    case CriticalError::kDriveNotReady:
      return {ErrorNumber::kDriveNotReady, "The drive for " + name + " is not ready."};
    case CriticalError::kWriteFault:
      return {ErrorNumber::kInputOutput, "The disk failed while writing " + name + "."};
    case CriticalError::kReadFault:
      return {ErrorNumber::kInputOutput, "The disk failed while reading " + name + "."};
    // A general failure takes its text from the default case of the other table, as an
    // input/output error.
    default: return Explained(DosError::kCriticalFailure, name);
  }
}

}  // namespace

// Leaves critical_ empty, which is how a catcher tells a refused request from a fault of the
// device.
DiskError::DiskError(DosError code, const std::string& name)
    : DiskError(Explained(code, name), code) {}

DiskError::DiskError(CriticalError critical, const std::string& name)
    : NumberedError(Explained(critical, name)),
      code_(DosError::kCriticalFailure),
      critical_(critical) {}

// Goes round Explained, because the number says "bad file name" while the code says "path not
// found". Code that tests only Code() therefore treats a bad name as a missing path.
DiskError DiskError::BadName(const std::string& name) {
  return {NumberedError(ErrorNumber::kBadFileName, "\"" + name + "\" is not a valid name."),
          DosError::kPathNotFound};
}

// A descriptor or byte count passes through unchanged, so a call can be wrapped where its result
// is used. With "A.DAT", -ENOSPC becomes code 39; -EIO is not listed, so it becomes the caller's
// fault with code 83.
std::int64_t Checked(std::int64_t result, const std::string& name, CriticalError fault) {
  if (result >= 0) return result;
  switch (-result) {
    case ENOENT: throw DiskError(DosError::kFileNotFound, name);
    case ENOTDIR: throw DiskError(DosError::kPathNotFound, name);
    case EMFILE:
    case ENFILE: throw DiskError(DosError::kTooManyOpenFiles, name);
    case EACCES:
    case EPERM:
    case EEXIST:
    case EISDIR:
    case ELOOP:
    case EBADF:  // open, but not for writing
    case EBUSY: throw DiskError(DosError::kAccessDenied, name);
    case ENOLCK: throw DiskError(DosError::kLockViolation, name);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: throw DiskError(DosError::kDiskFull, name);
    case EROFS: throw DiskError(CriticalError::kWriteProtected, name);
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case ENOTCONN:
    case EHOSTDOWN: throw DiskError(CriticalError::kDriveNotReady, name);
    default: throw DiskError(fault, name);
  }
}

}  // namespace zevro

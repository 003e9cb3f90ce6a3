/*
 * Ties the network lock to the life of the open control file, and turns clock times into the
 * numbers stamped in its header.
 */
#include "records/control_file.h"

#include "base/error.h"

namespace zevro {
namespace {

// 7 March 2005 gives 5 * 10000 + 3 * 100 + 7 = 50307, without a leading zero.
double ThreePairs(int first, int second, int third) { return first * 10000 + second * 100 + third; }

void LockControlFile(ControlFile& file) {
  // A lock already held is kept, so opening again does not ask for it twice.
  if (!file.Frame.NetworkFlag || file.Lock) return;
  file.Lock =
      RtLockFileSet(file.Frame.Station, file.Frame.Common.DataPath + std::string(file.Name));
  if (!file.Lock) {
    Raise(ErrorNumber::kRefused,
          "Another station has locked the list of logged-on operators.  Try again later.");
  }
}

}  // namespace

double DateNumber(const DateTime& time) {
  return ThreePairs(time.Year % 100, time.Month, time.Day);
}

double TimeNumber(const DateTime& time) { return ThreePairs(time.Hour, time.Minute, time.Second); }

FileStatus ControlFileAccess(ControlFile& file, FileOperation operation) {
  if (operation == FileOperation::kOpen || operation == FileOperation::kCreate) {
    PrepareFileOperation(file.Frame, file.Name, operation);
    LockControlFile(file);
  }
  const FileStatus status = RandomFileDispatch(file, operation);
  // Freed only after the dispatch, so that no other station gets in before the close has been
  // carried out.
  if (operation == FileOperation::kClose) file.Lock.reset();
  return status;
}

}  // namespace zevro

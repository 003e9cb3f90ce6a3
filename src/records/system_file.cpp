/*
 * Gives numbered, fixed-length records the same operations as keyed files. RandomFileDispatch
 * prepares the call, Perform sends it to the changing or the reading side, each under its own
 * lock, and the record is then copied to Image. On a network a later update or delete compares the
 * disk with that Image, so the caller has to read a record before changing it.
 */
#include "records/system_file.h"

#include <string>

#include "base/error.h"
#include "base/text.h"
#include "frame/keyed_file.h"

namespace zevro {
namespace {

std::string PathOf(const SystemFile& file) {
  return file.Frame.Common.DataPath + std::string(file.Name);
}

// The division drops an incomplete record at the end: 250 bytes in records of 100 count as 2.
std::int64_t RecordCount(const SystemFile& file) {
  return file.Opened.Size() / file.Record.Length();
}

// Record 3 of a file with 64-byte records starts at byte 128.
std::int64_t OffsetOf(const SystemFile& file, std::int64_t position) {
  if (position < 1) Raise(ErrorNumber::kIllegalValue, "Records are numbered from 1.");
  return (position - 1) * file.Record.Length();
}

// Beyond the end of the file a record is empty.
RecordBuffer RecordAt(const SystemFile& file, std::int64_t position) {
  // The buffer starts as all NUL, so whatever the read does not fill counts as empty.
  RecordBuffer record(file.Record.Length(), '\0');
  file.Opened.ReadAt(OffsetOf(file, position), record.WritableBytes());
  return record;
}

// Answers kDone even beyond the end, with an empty record. A position below 1 raises its error
// before Record or Position changes.
FileStatus Read(SystemFile& file, std::int64_t position) {
  file.Record = RecordAt(file, position);
  file.Position = position;
  return FileStatus::kDone;
}

// When there is no such record, Record and Position stay as they were, so a run of kNext ends with
// the last record still current.
FileStatus ReadIfThere(SystemFile& file, std::int64_t position) {
  return position >= 1 && position <= RecordCount(file) ? Read(file, position)
                                                        : FileStatus::kNotFound;
}

// The written record becomes the current one, which is how a caller learns where an insert went.
FileStatus Write(SystemFile& file, std::int64_t position) {
  file.Opened.WriteAt(OffsetOf(file, position), file.Record.Bytes());
  file.Opened.Flush();
  file.Position = position;
  return FileStatus::kDone;
}

// The first record that is not empty, from one end of the file or the other; 0 when there is none.
std::int64_t OutermostRecord(const SystemFile& file, bool from_end) {
  // The search reads one record from the file at each step, so a long run of empty records costs
  // as many reads.
  const std::int64_t count = RecordCount(file);
  for (std::int64_t passed = 0; passed < count; ++passed) {
    const std::int64_t position = from_end ? count - passed : passed + 1;
    if (!IsAllNul(RecordAt(file, position).Bytes())) return position;
  }
  return 0;
}

FileStatus Open(SystemFile& file, FileOperation operation) {
  const bool create = operation == FileOperation::kCreate;
  file.Opened = OpenNumberedFile(file.Frame, PathOf(file),
                                 create ? OpenMode::kCreate : OpenMode::kOpenOrCreate);
  if (file.Frame.NetworkFlag) RtNetworkFileCall(file.Frame.Station, PathOf(file));
  if (create) {
    file.Record.Fill('\0');
    Write(file, 1);
  }
  // No record has been read yet. These blanks also become the Image, so on a network an update
  // needs a read first.
  file.Record.Fill(' ');
  file.Position = RecordCount(file);
  return FileStatus::kDone;
}

// When the disk differs from Image, the other station's record replaces the caller's edits and
// becomes the new Image. The caller must therefore apply its change again before it retries.
// Without a network nothing is compared.
FileStatus Rewrite(SystemFile& file, FileOperation operation) {
  if (file.Frame.NetworkFlag && RecordAt(file, file.Position) != file.Image) {
    Read(file, file.Position);
    return FileStatus::kChangedByOther;
  }
  if (operation == FileOperation::kDelete) file.Record.Fill('\0');
  return Write(file, file.Position);
}

FileStatus PerformChange(SystemFile& file, FileOperation operation) {
  // Held until the return, so that the comparison in Rewrite and the write after it fall under one
  // lock, as do the search for the end and the insert.
  const NetworkLock until_done = BeginChangeOperation(file.Frame, file.Name);
  switch (operation) {
    // With records 1 to 3 filled and 4 and 5 empty, the new one goes to 4. Where all are empty, 0
    // + 1 makes it record 1.
    case FileOperation::kInsert: return Write(file, OutermostRecord(file, /*from_end=*/true) + 1);
    case FileOperation::kUpdate:
    case FileOperation::kDelete: return Rewrite(file, operation);
    default: return Open(file, operation);
  }
}

FileStatus PerformRead(SystemFile& file, FileOperation operation) {
  const NetworkLock until_done = BeginReadOperation(file.Frame, file.Name);
  switch (operation) {
    case FileOperation::kGetEqual: return Read(file, file.Position);
    case FileOperation::kNext: return ReadIfThere(file, file.Position + 1);
    case FileOperation::kPrevious: return ReadIfThere(file, file.Position - 1);
    // Serves kFirst and kLast. When every record is empty the position is 0, which ReadIfThere
    // answers with kNotFound.
    default: return ReadIfThere(file, OutermostRecord(file, operation == FileOperation::kLast));
  }
}

FileStatus Perform(SystemFile& file, FileOperation operation) {
  switch (operation) {
    case FileOperation::kOpen:
    case FileOperation::kCreate:
    case FileOperation::kInsert:
    case FileOperation::kUpdate:
    case FileOperation::kDelete: return PerformChange(file, operation);
    case FileOperation::kGetEqual:
    case FileOperation::kNext:
    case FileOperation::kPrevious:
    case FileOperation::kFirst:
    case FileOperation::kLast: return PerformRead(file, operation);
    // A close goes on to the reset, which puts a fresh NumberedFile in place of the closed one.
    case FileOperation::kClose: file.Opened.Close(); [[fallthrough]];
    case FileOperation::kReset: file.Opened = {}; break;
    case FileOperation::kLogRecord: LogFileLogicalRecord(file.Frame, file.Name); break;
    case FileOperation::kInitialise: break;
    default: Raise(ErrorNumber::kBadOperation, "A system file has no such operation.");
  }
  return FileStatus::kDone;
}

}  // namespace

FileStatus RandomFileDispatch(SystemFile& file, FileOperation operation) {
  PrepareFileOperation(file.Frame, file.Name, operation);
  const FileStatus status = Perform(file, operation);
  // Taken whatever the status was, but not when Perform raises an error: Image then keeps its
  // older record.
  file.Image = file.Record;
  return file.Frame.FileCall.Status = status;
}

}  // namespace zevro

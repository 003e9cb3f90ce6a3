/*
 * Carries out one record manager call, chosen by the operation code in the call block. Open,
 * create and close change what the handle holds. The record operations need an open file and work
 * on the handle's record buffer, while positions and keys travel in the call block. A result such
 * as "not found" comes back as a status, but an error leaves by being raised.
 */
#include "runtime/file_manager.h"

#include <utility>

#include "base/error.h"

namespace zevro {
namespace {

// The arguments are worked out first, so when opening or creating raises an error, the handle
// keeps the record and file it had. The record is sized before the move, while the file still has
// its shape.
FileStatus Adopt(RecordFile file, FileHandle& handle) {
  handle.Record = RecordBuffer(file.Shape().RecordLength);
  handle.Opened = std::move(file);
  return FileStatus::kDone;
}

// The handle lets go first, so that a close that failed is not tried for ever.
FileStatus Close(FileHandle& handle) {
  if (auto file = std::exchange(handle.Opened, std::nullopt)) file->Close();
  return FileStatus::kDone;
}

FileStatus GetPosition(const RecordFile& file, FileCallBlock& call) {
  const std::optional<CurrentRecord>& current = file.Current();
  // The position and key of an earlier call stay in the block in this case, so the status has to
  // be looked at first.
  if (!current) return FileStatus::kNotFound;
  call.RecordPosition = current->Position;
  // Taken from the file's current record and not from the handle's buffer, which may have been
  // changed since the read.
  call.KeyBuffer = KeyOf(file.Shape().Keys.front(), current->Image.Bytes());
  return FileStatus::kDone;
}

// The record holds what was typed for the search. Its key is fixed as far as the first blank, and
// becomes the lowest key that begins that way.
FileStatus PositionForSearch(const KeyShape& key, RecordBuffer& record, FileCallBlock& call) {
  std::string lowest = KeyOf(key, record.Bytes());
  // In a key of 6, "AB    " gives the prefix "AB" and a lowest key of "AB" with four zero bytes.
  // Without a blank the whole key is the prefix; with a blank in front the prefix is empty, and
  // every key begins with that.
  call.SearchKeyPrefix = lowest.substr(0, lowest.find(' '));
  lowest = call.SearchKeyPrefix + std::string(lowest.size() - call.SearchKeyPrefix.size(), '\0');

  std::string_view rest = lowest;
  // The parts of a key may stand apart in the record, so each segment is given what the segments
  // before it have left.
  for (const Field& segment : key) {
    record.Put(segment, rest);
    rest.remove_prefix(segment.Width);
  }
  return FileStatus::kDone;
}

FileStatus PerformOnOpenFile(FileCallBlock& call, FileHandle& handle) {
  if (!handle.Opened) Raise(ErrorNumber::kFileNotOpen, call.FileName + " is not open.");
  RecordFile& file = *handle.Opened;
  RecordBuffer& record = handle.Record;
  // Searching and kGetKey use the first key, whatever KeyNumber says.
  const KeyShape& primary_key = file.Shape().Keys.front();

  switch (call.Operation) {
    case FileOperation::kInsert: return file.Insert(record);
    case FileOperation::kUpdate: return file.Update(record);
    case FileOperation::kDelete: return file.Delete();
    case FileOperation::kGetEqual: return file.GetEqual(call.KeyNumber, record);
    case FileOperation::kNext: return file.GetNext(call.KeyNumber, record);
    case FileOperation::kPrevious: return file.GetPrevious(call.KeyNumber, record);
    case FileOperation::kGetAtOrAfter: return file.GetAtOrAfter(call.KeyNumber, record);
    case FileOperation::kFirst: return file.GetFirst(call.KeyNumber, record);
    case FileOperation::kLast: return file.GetLast(call.KeyNumber, record);
    case FileOperation::kGetPosition: return GetPosition(file, call);
    case FileOperation::kGetByPosition:
      return file.GetAt(call.RecordPosition, call.KeyBuffer, record);
    case FileOperation::kPositionForSearch: return PositionForSearch(primary_key, record, call);
    case FileOperation::kGetKey:
      call.KeyBuffer = KeyOf(primary_key, record.Bytes());
      return FileStatus::kDone;
    // kReset ends up here, though only when the file is open; otherwise the check at the top
    // raises its own error first.
    default: Raise(ErrorNumber::kBadOperation, "A keyed file has no such operation.");
  }
}

FileStatus Perform(Drives& drives, std::string_view directory, FileCallBlock& call,
                   FileHandle& handle) {
  // The directory is joined to the name as it is, so it must bring its own separator at the end.
  const auto name = [&] { return std::string(directory) + call.FileName; };
  switch (call.Operation) {
    case FileOperation::kInitialise:  // our record manager is always ready
    case FileOperation::kLogRecord: return FileStatus::kDone;
    case FileOperation::kOpen: return Adopt(RecordFile::Open(drives, name()), handle);
    case FileOperation::kCreate:
      return Adopt(RecordFile::Create(drives, name(), call.Header), handle);
    case FileOperation::kClose: return Close(handle);
    default: return PerformOnOpenFile(call, handle);
  }
}

}  // namespace

std::string_view OperationName(FileOperation operation) {
  switch (operation) {
    case FileOperation::kInitialise: return "none";
    case FileOperation::kOpen: return "open";
    case FileOperation::kClose: return "close";
    case FileOperation::kInsert: return "insert";
    case FileOperation::kUpdate: return "update";
    case FileOperation::kDelete: return "delete";
    case FileOperation::kGetEqual:
    case FileOperation::kGetAtOrAfter:
    case FileOperation::kGetByPosition: return "read";
    case FileOperation::kNext: return "read next";
    case FileOperation::kPrevious: return "read previous";
    case FileOperation::kFirst: return "read first";
    case FileOperation::kLast: return "read last";
    case FileOperation::kCreate: return "create";
    case FileOperation::kLogRecord: return "network log";
    case FileOperation::kGetPosition:
    case FileOperation::kPositionForSearch:
    case FileOperation::kGetKey: return "position";
    case FileOperation::kReset: return "reset";
  }
  // Reached only by a value that is none of the enumerators, since the switch names them all.
  return "unknown";
}

void RtFileManager(Drives& drives, std::string_view directory, FileCallBlock& call,
                   FileHandle& handle) {
  // When the operation raises an error, the assignment below does not happen and this value stays.
  call.Status = FileStatus::kDone;  // an error report must not show an earlier call's status
  call.Status = Perform(drives, directory, call, handle);
}

}  // namespace zevro

/*
 * Claims file numbers, notes file operations in FileCall for the error report, and takes network
 * locks. A number or a lock lasts as long as the object that is returned for it.
 */
#include "frame/plain_files.h"

#include <algorithm>
#include <utility>

#include "base/error.h"

namespace zevro {
namespace {

NetworkLock BeginFileOperation(FrameState& frame, std::string_view name, LockKind kind) {
  // Off the network the result is null without an error, so a null lock never means a refusal; a
  // refusal raises.
  if (!frame.NetworkFlag) return nullptr;
  const std::string file = frame.Common.DataPath + std::string(name);
  NetworkLock lock = RtBeginFileOperation(frame.Station, file, kind);
  if (!lock) Raise(ErrorNumber::kRefused, "Another station does not let go of " + file + ".");
  return lock;
}

}  // namespace

FileNumber FreeFileNumber(FrameState& frame) {
  auto& table = frame.Common.FileOpenTable;
  const auto entry = std::ranges::find(table, false);
  if (entry == table.end()) Raise(ErrorNumber::kNoFreeFileNumber, "Too many files are open.");
  *entry = true;
  // Points into the table itself, so the table must not move while a number is held.
  return FileNumber(&*entry);
}

NumberedFile OpenNumberedFile(FrameState& frame, const std::string& name, OpenMode mode) {
  PrepareFileOperation(frame, name, FileOperation::kOpen);
  // Taken before the file is opened; if Open raises, the destructor of the number clears the entry
  // again.
  FileNumber number = FreeFileNumber(frame);
  return {frame.Station.Drives.Open(name, mode), std::move(number)};
}

void PrepareFileOperation(FrameState& frame, std::string_view name, FileOperation operation) {
  frame.FileCall.FileName = name;
  frame.FileCall.Operation = operation;
  frame.FileCall.Status = FileStatus::kDone;
}

NetworkLock BeginReadOperation(FrameState& frame, std::string_view name) {
  return BeginFileOperation(frame, name, LockKind::kShared);
}

NetworkLock BeginChangeOperation(FrameState& frame, std::string_view name) {
  return BeginFileOperation(frame, name, LockKind::kExclusive);
}

}  // namespace zevro

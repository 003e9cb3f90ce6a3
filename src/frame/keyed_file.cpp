/*
 * Works on keyed files through the one FileCall block of the frame. AccessFile fills in the name,
 * operation and key number, and CallFileManager performs the call, which leaves its status,
 * position and key in the same block. All files of a program share that block, so a result must be
 * used or saved before the next call; TakePosition and GivePosition do this for a place in a file.
 */
#include "frame/keyed_file.h"

#include "base/error.h"
#include "base/text.h"
#include "runtime/network_services.h"

namespace zevro {
namespace {

// A file with shorter records than its layout would fail later, at some field, with less to say.
void RequireLayoutFits(KeyedFile& file) {
  const FileDefinition& definition = file.Definition;
  // With a layout of 128 bytes, a record length of 120 is refused and one of 140 passes.
  if (file.Record.Length() >= definition.RecordLength) return;
  file.Opened.reset();
  // The record gets its layout length back before the error is raised, so code that runs
  // afterwards can still reach every field in it.
  file.Record = RecordBuffer(definition.RecordLength);
  Raise(ErrorNumber::kFileIndex,
        "The index of " + std::string(definition.Name) + " gives too short a record length.",
        kReindexRemedy);
}

}  // namespace

void CallFileManager(FrameState& frame, std::string_view directory, FileHandle& handle) {
  FileCallBlock& call = frame.FileCall;
  // Comes first because a refusal by the network raises an error, and the operation is then not
  // performed.
  if (call.Operation == FileOperation::kLogRecord) LogFileLogicalRecord(frame, call.FileName);
  RtFileManager(frame.Station.Drives, directory, call, handle);
  // Kept apart because later calls and GivePosition overwrite KeyBuffer.
  if (call.Operation == FileOperation::kGetKey) frame.LastReadKey = call.KeyBuffer;
}

FileStatus AccessFile(KeyedFile& file, FileOperation operation, int key_number) {
  FrameState& frame = file.Frame;
  const FileDefinition& definition = file.Definition;
  FileCallBlock& call = frame.FileCall;
  call.FileName = definition.Name;
  call.Operation = operation;
  call.KeyNumber = key_number;
  CallFileManager(
      frame, definition.InCurrentDirectory ? "" : std::string_view(frame.Common.DataPath), file);

  if (operation == FileOperation::kOpen || operation == FileOperation::kCreate) {
    RequireLayoutFits(file);
    if (!definition.InCurrentDirectory) LogFileLogicalRecord(frame, definition.Name);
  }
  // Any status but kDone counts as not found here. Only the description is written, and the status
  // still goes back to the caller.
  if (operation == FileOperation::kGetEqual && call.Status != FileStatus::kDone &&
      !definition.NotFoundText.empty()) {
    file.Record.Put(definition.Description, definition.NotFoundText);
  }
  return call.Status;
}

void LogFileLogicalRecord(FrameState& frame, std::string_view file_name) {
  const std::string file = frame.Common.DataPath + std::string(file_name);
  if (frame.NetworkFlag && !LogLogicalRecord(frame.Station, file)) {
    Raise(ErrorNumber::kRefused, "The network refused the use of " + file + ".");
  }
}

void ClearFileStatus(FrameState& frame) { frame.FileCall.Status = FileStatus::kDone; }

void UpcaseKey(FrameState& frame) { frame.FileCall.KeyBuffer = Upcase(frame.FileCall.KeyBuffer); }

SavedPosition TakePosition(const FrameState& frame) {
  return {frame.FileCall.RecordPosition, frame.FileCall.KeyBuffer};
}

void GivePosition(FrameState& frame, const SavedPosition& position) {
  frame.FileCall.RecordPosition = position.Position;
  frame.FileCall.KeyBuffer = position.Key;
}

}  // namespace zevro

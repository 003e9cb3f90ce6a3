// A program's keyed data files, and the one routine through which it works on them.
#pragma once

#include <string>
#include <string_view>

#include "base/record_buffer.h"
#include "frame/frame_state.h"
#include "runtime/file_manager.h"

namespace zevro {

// What the programs know about one data file.
struct FileDefinition {
  std::string_view Name;
  int RecordLength = 0;  // what the layout covers; the file's own records may be longer
  Field Key;
  Field Description;                // shown beside the key, in a look-up and after a failed one
  std::string_view NotFoundText;    // put into the description when a get equal finds nothing
  bool InCurrentDirectory = false;  // not in the data path
};

inline constexpr std::string_view kNotInFile = "*** Not in file ***";

// Its record is blank until something is read, also when the file is never opened.
struct KeyedFile : FileHandle {
  KeyedFile(FrameState& frame, const FileDefinition& definition)
      : FileHandle{RecordBuffer(definition.RecordLength)}, Frame(frame), Definition(definition) {}

  FrameState& Frame;
  const FileDefinition Definition;
};

// Performs the operation in the frame's FileCall. Failures are raised as numbered errors.
void CallFileManager(FrameState& frame, std::string_view directory, FileHandle& handle);

// One operation on the file's record. A read by key takes the key from the record's own key bytes.
// A status other than kDone raises nothing: the caller decides what it means.
FileStatus AccessFile(KeyedFile& file, FileOperation operation, int key_number = 0);

// On a network, announces that this station uses the file; a refusal raises error 249.
void LogFileLogicalRecord(FrameState& frame, std::string_view file_name);

void ClearFileStatus(FrameState& frame);
void UpcaseKey(FrameState& frame);

// Where a record is, for coming back to it.
struct SavedPosition {
  RecordPosition Position = 0;
  std::string Key;
};

// What kGetPosition left in the frame's FileCall, and putting it back there for kGetByPosition.
SavedPosition TakePosition(const FrameState& frame);
void GivePosition(FrameState& frame, const SavedPosition& position);

}  // namespace zevro

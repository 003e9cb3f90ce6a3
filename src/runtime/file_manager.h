// The record manager call: one operation, given by its code, on one keyed file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/record_buffer.h"
#include "record_manager/record_file.h"
#include "station/drives.h"

namespace zevro {

enum class FileOperation {
  kInitialise = -1,
  kOpen = 0,
  kClose = 1,
  kInsert = 2,
  kUpdate = 3,
  kDelete = 4,
  kGetEqual = 5,
  kNext = 6,
  kPrevious = 7,
  kGetAtOrAfter = 9,
  kFirst = 12,
  kLast = 13,
  kCreate = 14,
  kLogRecord = 19,
  kGetPosition = 22,
  kGetByPosition = 23,
  kPositionForSearch = 26,
  kGetKey = 27,
  kReset = 28,  // system files only
};

// For the error report.
std::string_view OperationName(FileOperation operation);

// What is asked of the record manager and what it answers. A program has one, for all its files,
// so after an error it describes the operation that was under way.
struct FileCallBlock {
  std::string FileName;  // bare: "CLIENT"
  FileOperation Operation = FileOperation::kInitialise;
  int KeyNumber = 0;
  FileStatus Status = FileStatus::kDone;
  int SecondaryCode = 0;  // a program's own detail for the error report

  // Out of kGetPosition and into kGetByPosition. kGetKey gives the key of the record buffer.
  zevro::RecordPosition RecordPosition = 0;
  std::string KeyBuffer;

  // Out of kPositionForSearch: what every key that can match begins with.
  std::string SearchKeyPrefix;

  IndexFileHeader Header;  // into kCreate
};

// What a program keeps for each file: its record buffer and, while it is open, the file.
struct FileHandle {
  RecordBuffer Record;
  std::optional<RecordFile> Opened;
};

// Performs the block's operation and sets its status. Open and create look for the file in
// `directory`, and give the handle a blank record of the file's length. Closing a file that is not
// open is no fault. Failures are raised as numbered errors.
void RtFileManager(Drives& drives, std::string_view directory, FileCallBlock& call,
                   FileHandle& handle);

}  // namespace zevro

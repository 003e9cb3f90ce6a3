// The state of one run of the backup engine, and what both directions do with it.
//
// A step of the run returns whether it succeeded. When it did not, RC says why.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backup/backup_request.h"
#include "frame/frame_state.h"

namespace zevro {

// The operator sees these numbers, and may quote them to customer support.
enum class ReturnCode {
  kDone = 0,
  kStopped = 1,
  kNothingFound = -1,
  kCannotOpen = -3,
  kCannotCreate = -4,
  kInvalidDrive = -5,
  kReadFailed = -6,
  kWriteFailed = -7,
  kRestoreFailed = -7,
  kCloseFailed = -8,
  kCannotMark = -10,  // the mark of the last diskette, or any diskette's label
  kCannotSplit = -11,
  kBadRequest = -12,
  kBackupFailed = -13,  // one file did; its own code is the FileResult
  kSameDirectory = -14,
  kIntoDataPath = -15,
  kIntoSuiteFolders = -16,  // the destination reaches the suite's programs, data or station
  kUnfinishedSet = -17,     // the set ends where its backup failed or was stopped
};

// A failed disk work, in the drive's words.
struct DiskFailure {
  int Result = 0;
  std::string Text;
};

// One side of the transfer.
struct TransferSide {
  std::string Drive;      // "A:"; empty for a source that names none
  std::string Directory;  // ends with a backslash, or is empty

  std::string Path(std::string_view name = "") const { return (Drive + Directory).append(name); }
};

struct Transfer {
  FrameState Frame;
  zevro::Drives& Drives = Frame.Station.Drives;

  BackupRequest Request;
  bool DisketteMode = false;  // a backup that erases and labels its diskettes
  TransferSide Source;
  TransferSide Destination;
  std::string SourcePattern;  // what follows the source's directory, as the search takes it

  ReturnCode RC = ReturnCode::kDone;
  int IORC = 0;                               // the result of the last disk work
  DiskFailure LastFailure;                    // of the last Attempt; none when that succeeded
  ReturnCode FileResult = ReturnCode::kDone;  // of the file listed last
  std::string Path;                           // of the file in hand

  int CopyBufferSize = 0;    // one block; a file is split only between blocks
  std::vector<char> Buffer;  // holds several

  std::string BackupSetId;  // the date and time at which the backup began
  int DiskNumber = 0;       // the diskettes accepted so far
  std::pair<std::uint64_t, std::uint64_t> AcceptedMedium;

  int FileCount = 0;  // copied whole
  int LinesListed = 0;
};

// Takes the request apart and gets the buffer. Changes nothing on any disk.
bool InitTransfer(Transfer& transfer);

// The first two characters of a specification that begins with a drive; otherwise empty.
std::string DriveText(std::string_view specification);

// Sets RC, and returns false.
bool Fail(Transfer& transfer, ReturnCode code);

// Does the disk work and keeps its result in IORC. A failure gets this return code.
bool Attempt(Transfer& transfer, ReturnCode failure, const std::function<void()>& work);

// Whether the source and the destination are one directory, as the drives stand now. A drive that
// cannot tell throws its DiskError.
bool CopiesOntoItself(Transfer& transfer);

// The names of the files that match the source, without the set file.
std::vector<std::string> ListSource(Transfer& transfer);

// Makes one directory if it can. One that is still missing shows when a file is created in it.
void MakeOneDirectory(Transfer& transfer, std::string_view directory);

}  // namespace zevro

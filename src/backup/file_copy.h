// The steps of copying one file, in either direction.
//
// The copy is written where no program can see it, and appears under its name only with
// CloseDestinationFile. One that is dropped before that, for whatever reason, leaves no trace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backup/transfer.h"

namespace zevro {

struct FileInHand {
  std::string Name;

  File Source;
  FileVersion SourceVersion;  // when it was measured
  FileStamp Stamp;
  std::int64_t Copied = 0;  // of the source's bytes
  std::string_view Blocks;  // read and not yet written; empty at the end of the source

  File Destination;
  std::int64_t Written = 0;
  std::int64_t Flushed = 0;
};

// These two throw a DiskError, for the caller's Attempt.
void OpenSourceFile(Transfer& transfer, FileInHand& copy);
void MeasureFile(FileInHand& copy);

bool CreateDestinationFile(Transfer& transfer, FileInHand& copy);

// Shows the progress bar and the line under it.
void ShowCopying(Transfer& transfer, const FileInHand& copy);

// Reads as many whole blocks as fit into `room` bytes and the buffer, but at least one.
bool ReadBlocks(Transfer& transfer, FileInHand& copy, std::int64_t room);

// Writes them, moves the progress bar, and stops the run if Esc has been pressed.
bool WriteBlocks(Transfer& transfer, FileInHand& copy);

// Gives the copy the source's date and time, and puts it in place on the medium.
bool CloseDestinationFile(Transfer& transfer, FileInHand& copy);

}  // namespace zevro

// The diskettes of a restore: each must prove that it is the next one of the set.
#pragma once

#include <string>
#include <vector>

#include "backup/file_copy.h"
#include "backup/set_file.h"
#include "backup/transfer.h"

namespace zevro {

struct Restore {
  zevro::Transfer& Transfer;

  // Of the diskette accepted last. A source without a drive has none, and so no last diskette.
  BackupSetFile SetFile;
  std::string ContinuedFromName;  // the file that began on an earlier diskette
  FileInHand Unfinished;          // a beginning that waits for the next diskette

  std::string FirstLabel;
  std::vector<FileVersion> SetFilesAccepted;
  bool DestinationPathMade = false;
};

// Asks until the right diskette is in the drive. One that is refused changes nothing.
bool NextRestoreDiskette(Restore& restore);

}  // namespace zevro

// The job that the backup engine is loaded with, and its form in the ProgramParameters.
#pragma once

#include <string>
#include <string_view>

#include "frame/common_block.h"

namespace zevro {

struct BackupRequest {
  std::string Source;       // a file specification; wildcards are allowed
  std::string Destination;  // a drive, a directory, or both
  bool Restore = false;
  bool Floppy = true;  // whether the backup's side is on diskettes, which carry numbered labels
};

// Also makes the source the text that the operator is told to write on the diskettes.
void PutBackupRequest(CommonBlock& common, const BackupRequest& request);

// The destination comes back as DestinationSpecification gives it. Parameters that are too short
// raise error 99.
BackupRequest ParseBackupRequest(std::string_view parameters);

// Trimmed, and ending with a backslash, so that a bare drive means its root.
std::string DestinationSpecification(std::string_view destination);

}  // namespace zevro

// The backup: every file of the source onto as many diskettes as it takes.
#pragma once

#include "backup/transfer.h"

namespace zevro {

// Leaves the outcome in RC. The first file that fails ends the run; the files before it can be
// restored. Nothing is written to a diskette other than the one accepted last.
void BackupFiles(Transfer& transfer);

}  // namespace zevro

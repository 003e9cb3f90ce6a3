// The restore: the files of a set of diskettes into the destination.
#pragma once

#include "backup/transfer.h"

namespace zevro {

// Leaves the outcome in RC. A file of the destination is replaced only when all of its parts have
// been read, and the first file that fails ends the run.
void RestoreFiles(Transfer& transfer);

}  // namespace zevro

// How the backup engine tells of trouble. Each of these waits for Enter or Esc.
#pragma once

#include <string_view>

#include "backup/transfer.h"
#include "station/key.h"

namespace zevro {

// On row 25, with a beep; the row is blank again afterwards. Returns the key.
Key ShowProblem(FrameState& frame, Colour colour, std::string_view text);

// The disk result in IORC.
void DiskErrorText(Transfer& transfer);

// The end of a run whose RC is neither success nor a stop by the operator.
void ReportBackupError(Transfer& transfer);

}  // namespace zevro

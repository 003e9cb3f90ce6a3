// The question that single-record programs ask before they act on their screen.
#pragma once

#include "frame/maintenance_frame.h"

namespace zevro {

// Asks whether the operator is done, unless the entry was ended with F9, which says so. The answer
// "N" gives false and sets RefuseFlag.
bool ConfirmRecordDone(MaintenanceFrame& frame);

}  // namespace zevro

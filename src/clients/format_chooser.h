// Choosing an invoice format for one of a client's three detail levels, from a list with examples.
#pragma once

#include "frame/maintenance_frame.h"

namespace zevro {

// Before each field: points out the chooser beside a detail level, and removes that hint elsewhere.
void ShowFormatHint(MaintenanceFrame& frame);

// Opens the list when the current field is a detail level. A format that is chosen ends the field's
// input as if it had been typed and entered. The screen is then as it was.
void ChooseDetailFormat(MaintenanceFrame& frame);

}  // namespace zevro

// The frame's own checks of a field's value.
#pragma once

#include "frame/maintenance_frame.h"

namespace zevro {

// Checks InputText as the value of the current field, and brings it into its stored form when it
// is accepted. A blank day or year that is required is refused quietly: the month has beeped.
Refusal ValidateField(MaintenanceFrame& frame);

}  // namespace zevro

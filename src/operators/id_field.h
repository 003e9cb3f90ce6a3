// The field for an operator's identifier, with which the log-on and the forced log-off both begin.
#pragma once

#include <string_view>

#include "frame/keyed_file.h"
#include "frame/maintenance_frame.h"

namespace zevro {

inline constexpr int kIdField = 1;

// Of an identifier, or of a password. One more ends the program.
inline constexpr int kRefusalsAllowed = 3;

// Replaces whatever stands on the rest of the field's row.
void ShowBesideId(MaintenanceFrame& frame, std::string_view text);

// Reads the record of the operator in the field, and shows the name. When there is none it shows
// the refusal instead, refuses the field and answers false.
bool CheckIdField(MaintenanceFrame& frame, KeyedFile& operators, std::string_view refusal);

}  // namespace zevro

// The walk through the fields of a screen, for adding, changing and searching.
//
// Every field that the walk passes going forward is checked and given to the after-field hook,
// also when F9, PgDn or Down spares the operator its input. No key carries the walk past a field
// that is refused; log-on depends on that.
#pragma once

#include "frame/maintenance_frame.h"

namespace zevro {

// Leaves the values in the field table. False when the entry was abandoned.
[[nodiscard]] bool EnterFields(MaintenanceFrame& frame);

// How the operator left an answer.
enum class AnswerEnd {
  kGiven,      // with Enter or Tab
  kMoved,      // with a key that leaves a field for another, which answers nothing
  kWithdrawn,  // with Esc, F10 or a special key
};

// Reads a one-character answer at a place on row 25, in upper case. It starts from `answer`.
AnswerEnd ReadAnswer(MaintenanceFrame& frame, int column, std::string& answer);

}  // namespace zevro

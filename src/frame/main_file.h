// Moving through a program's main file: reads, positions, and the search for a matching record.
#pragma once

#include <string>

#include "frame/maintenance_frame.h"
#include "runtime/search.h"

namespace zevro {

// One operation through the program's MainFileAccess hook.
FileStatus MainFileAccess(MaintenanceFrame& frame, FileOperation operation);

// The position of the current record, and the key of whatever the record buffer holds now.
SavedPosition CurrentPosition(MaintenanceFrame& frame);
const std::string& KeyInBuffer(MaintenanceFrame& frame);

// False when the record is gone.
[[nodiscard]] bool ReadByPosition(MaintenanceFrame& frame, const SavedPosition& position);

// The same for a record that the operator is to see: every field then holds its value.
[[nodiscard]] bool ReadForDisplay(MaintenanceFrame& frame, const SavedPosition& position);

struct Search {
  SearchStepKind StepKind = SearchStepKind::kFromSearchPosition;
  bool PlainBrowse = false;  // any record that the program accepts, whatever the search values
  std::string KeyPrefix;     // a matching search ends at the first key that begins otherwise
};

enum class SearchState { kFound = 1, kEnd = 2, kStopped = 3 };

// Steps on until a record matches, the records run out, or the operator presses Esc.
SearchState SearchLoop(MaintenanceFrame& frame, Search& search);

}  // namespace zevro

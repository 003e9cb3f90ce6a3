// Adding, changing and deleting records of the main file.
//
// Nothing is locked while the operator edits. Instead a write goes through only when the record on
// file is still the one that the operator saw, so no other station's change is ever overwritten.
#pragma once

#include "frame/main_file.h"
#include "frame/maintenance_frame.h"

namespace zevro {

// One new record after another, until Esc.
void AddRecords(MaintenanceFrame& frame);

// These work on the record in view. Afterwards EntryMode is kView when there is a record to show,
// which is a neighbour that the search accepts if this one has gone or has moved, and else kLeave.
void ChangeRecord(MaintenanceFrame& frame, Search& search);
void DeleteRecord(MaintenanceFrame& frame, Search& search);

// Changes the first record of the file, which is added blank if there is none.
void SingleRecordMode(MaintenanceFrame& frame);

}  // namespace zevro

// Loading a program's screen description, and drawing its pages and field values.
#pragma once

#include <string_view>

#include "frame/maintenance_frame.h"

namespace zevro {

// Fills the pages and the field table, and lays the fields on the main file's record.
void LoadScreenDescription(MaintenanceFrame& frame, const ScreenDescription& description);

// A fresh screen with the layout of the current page, without values.
void ShowPageLayout(MaintenanceFrame& frame);

// The values of the current page, each followed by the ShowFieldExtra hook.
void ShowPageValues(MaintenanceFrame& frame);

// These three leave the text colours selected.
void ShowFieldValue(MaintenanceFrame& frame, int index);
void ShowFieldWithExtra(MaintenanceFrame& frame, int index);
// Prints on the field's row, `gap` columns after its end.
void PrintBeside(MaintenanceFrame& frame, int index, std::string_view text, int gap = 3);

}  // namespace zevro

// Help, the look-up list and the hot-key pop-up, as the frame opens them.
//
// The value of a hidden field never reaches a window.
#pragma once

#include <vector>

#include "frame/maintenance_frame.h"

namespace zevro {

// The look-up keys and hot keys that the context names.
std::vector<Key> SpecialKeys(const FrameState& frame);
bool IsHotKey(const FrameState& frame, Key key);

// The current field's short help, on row 25.
void ShowFieldHelpLine(MaintenanceFrame& frame);

// From a field: opens the window that belongs to the special key in KeyText. When another value is
// picked in it, that becomes InputText and ExitCode ends the input.
void OpenFieldWindow(MaintenanceFrame& frame);

// From a command bar.
void HelpWindow(MaintenanceFrame& frame);
void HotKeyWindow(MaintenanceFrame& frame);

}  // namespace zevro

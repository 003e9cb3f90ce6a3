// The whole run of a record-maintenance program: set-up, files, screen, commands, and the exit.
#pragma once

#include <string>

#include "frame/maintenance_frame.h"
#include "frame/program_hooks.h"

namespace zevro {

// Returns the program to load next: Common.NextProgram, as the hooks have left it. The exit path,
// with the CloseFiles and EndProgram hooks, is also taken after an error.
std::string FrameMain(MaintenanceFrame& frame, const ScreenDescription& description,
                      ProgramHooks hooks);

}  // namespace zevro

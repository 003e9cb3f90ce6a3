// What zevro does for each of its commands.
//
// They print their results on standard output. A failure is thrown, and wrong usage is a
// UsageError; the answer is false when a failure has been shown to the operator already.
#pragma once

#include <string>

#include "suite/command_line.h"

namespace zevro {

// The command in the line's first word; without one, the work at the station.
[[nodiscard]] bool RunCommand(const CommandLine& line);

// One program, started through its link as from the DOS prompt: nothing is handed over, and drive
// C: is the shell's current directory.
[[nodiscard]] bool RunFromShell(const std::string& program, const CommandLine& line);

}  // namespace zevro

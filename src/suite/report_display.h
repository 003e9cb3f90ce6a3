// The programs that follow a report for the screen.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

// VNQDISPL: pages through the operator's report file, and then loads NextProgram.
std::string RunReportDisplay(const ProgramCall& call);

// VNQROPTS: the menu sets the only options that a report has here, so this returns to it.
std::string RunReportOptions(const ProgramCall& call);

}  // namespace zevro

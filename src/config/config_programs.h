// The programs that configure a terminal and define the printers.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

// ZEVCCF: changes this workstation's record. The following programs get the new colours, forms,
// printers and menu flag only once the record is written; a new cursor shape they get at once.
std::string RunTerminalConfig(const ProgramCall& call);

// ZEVPNTER: the control codes of each printer.
std::string RunPrinterSetup(const ProgramCall& call);

}  // namespace zevro

// ZEPSTAT, the report on the state of the whole suite.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

// ProgramParameters holds two options. "N" as the first leaves out the directory listing. "S" as
// the second writes the operator's report file and loads the display; otherwise the report is
// printed and the caller loaded. After an error the display is never loaded.
std::string RunStatusReport(const ProgramCall& call);

}  // namespace zevro

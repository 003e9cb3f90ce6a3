// VNQREIDX: recreates the indexes of the files that the control file ReindexControlName lists, or
// of all files when that name is empty. A problem with one file is shown and does not stop the
// others. NextProgram is loaded whatever happens.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

std::string RunReindex(const ProgramCall& call);

}  // namespace zevro

// The programs that back files up and restore them.
//
// "Complete" means that every file is whole and the set can be restored. A backup never harms its
// source. A restore that fails or is stopped leaves each file either as it was or wholly restored.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

// ZEFBACK: does the job that PutBackupRequest has left in the CommonBlock.
std::string RunBackupEngine(const ProgramCall& call);

// ZEUBACK: asks the operator for such a job.
std::string RunSelectiveBackup(const ProgramCall& call);

}  // namespace zevro

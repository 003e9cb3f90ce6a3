// MNTCLNT: adding, finding, changing and deleting clients.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

std::string RunClientMaintenance(const ProgramCall& call);

}  // namespace zevro

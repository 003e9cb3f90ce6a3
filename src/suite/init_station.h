// Filling a station's drives with what the programs need.
#pragma once

#include "frame/frame_state.h"
#include "suite/operator_setup.h"

namespace zevro {

struct InitResult {
  bool MadeAdministrator = false;
  std::string MistypedDataPath;  // when the configured one had to be reset
};

// Adds only what is missing, and never overwrites data. The password is asked for only when there
// is no administrator yet. Sample records go only into files that are empty.
InitResult InitStation(FrameState& frame, bool sample, const PasswordSource& password);

}  // namespace zevro

// Starting a rebuild from the shell, where no program hands a context over.
#pragma once

#include "frame/frame_state.h"

namespace zevro {

struct StandaloneStart {
  bool StandaloneRun = false;  // the context is our own, and the run ends in the shell
  bool RecordManagerMissing = false;
};

// Gives the frame the standard context, as operator 999 with every right. The first word of the
// command line may name the interrupt at which the record manager is looked for.
StandaloneStart StandaloneContext(FrameState& frame);

// Says so and waits for a key.
void RefuseWithoutRecordManager(FrameState& frame);

}  // namespace zevro

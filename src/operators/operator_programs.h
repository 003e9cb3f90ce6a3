// The programs that begin and end an operator's work.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

// ZEVLOGON. It leads to the menu only after the password was right and a terminal slot is taken.
std::string RunLogon(const ProgramCall& call);

// ZEVEOJ, which the menu loads, and ZEVLOGOF, which that loads. The ExitMode says what follows.
std::string RunEndOfJob(const ProgramCall& call);
std::string RunLogoff(const ProgramCall& call);

// ZEVSYSOF: the administrator frees the slot of an operator who did not log off.
std::string RunForcedLogoff(const ProgramCall& call);

// ZEFOPER: who is logged on.
std::string RunOperatorList(const ProgramCall& call);

// ZEGETATE: sets the station's clock at the start of the day.
std::string RunDateEntry(const ProgramCall& call);

// Frees the terminal slot as a log-off does, for work that ends without one: when its window has
// closed, or the process has been told to terminate. It waits for no key, and leaves alone a slot
// that is no longer this operator's at this terminal.
void ReleaseSlotOfEndedWork(const ProgramCall& call);

// Sets the station's date back to the one saved in the context, if there is one.
void RestoreSessionDate(FrameState& frame);

}  // namespace zevro

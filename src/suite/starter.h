// The two ends of the work at a station.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

// ZEVMENU$, which runs first: fills the CommonBlock and loads the log-on, after the date entry
// where the station asks for that. It never leads to the menu.
std::string RunStarter(const ProgramCall& call);

// VNQFATAL: says that work cannot go on, and what puts it right when the program that failed
// left that in ProgramParameters; ends the work as a failure.
std::string RunFatalNotice(const ProgramCall& call);

// Makes the CommonBlock anew from the station's settings and terminal configuration, with nobody
// logged on. Raises an error that says what to do when the station is not fit for work.
void FillCommonBlock(FrameState& frame);

}  // namespace zevro

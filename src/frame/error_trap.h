// Running a program: its start-up, its one error trap, and the hand-over at its end.
//
// Whatever fails is reported to the operator, and the program goes on at its error exit, which
// closes its files and names the next program. No failure aborts the process.
#pragma once

#include <functional>
#include <string>

#include "base/error.h"
#include "frame/frame_state.h"

namespace zevro {

// A stretch of a program that ends by naming the program to load next.
using ProgramStep = std::function<std::string()>;

struct ProgramFlow {
  ProgramStep Main;

  // Sees an error before it is reported. May be left out.
  std::function<void(const NumberedError&)> OnError;

  // Takes the place of the report and the error exit when OwnErrorSwitch is set by then. The
  // switch is cleared, and the trap stays in force.
  ProgramStep OwnErrorHandler;

  // Where the program goes on after the report. An error in it waits for a key: Esc ends the work,
  // and any other key comes here again. When it is left out, the work ends after the report.
  ProgramStep ErrorExit;
};

// Runs the start-up and the flow under the trap. Naming a program that cannot be loaded is an
// error of this one. A program that was started without a hand-over loads nothing.
std::string RunProgram(FrameState& frame, const ProgramFlow& flow);

// Ends the program at once, from wherever it is, and loads nothing.
[[noreturn]] void EndToShell();

// An error exit for programs that count their errors: the first takes the given step, the second
// returns to the menu, and the third gives up.
std::string RecoveryLadder(FrameState& frame, const ProgramStep& first_step);

// Says that the program cannot recover, and names no program.
std::string GiveUp(FrameState& frame);

// For a program that hands its failures on to the fatal notice: keeps the error's remedy, or
// none, in ProgramParameters, where the notice finds it.
void KeepRemedyForFatalNotice(FrameState& frame, const NumberedError& error);

}  // namespace zevro

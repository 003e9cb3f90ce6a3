#include "frame/error_trap.h"

#include <exception>
#include <new>
#include <utility>

#include "frame/program_names.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

struct ProgramEnded {};

enum class Trap { kErrorTrap, kErrorTrapFallback };

// Takes a step, and sees to it that every failure comes out as a numbered error.
std::string TakeStep(FrameState& frame, const ProgramStep& step) try {
  std::string next = step();
  if (!next.empty() && !frame.CanLoad(next)) {
    Raise(ErrorNumber::kFileNotFound, "The program " + next + " is not installed.");
  }
  return next;
} catch (const NumberedError&) {
  throw;
} catch (const std::bad_alloc&) {
  Raise(ErrorNumber::kOutOfMemory, "There is not enough memory.");
} catch (const std::exception& failure) {
  Raise(ErrorNumber::kInternal, std::string("Internal error: ") + failure.what());
}

void ReportError(FrameState& frame, const NumberedError& error) {
  RtErrorReport(frame.Station, frame.ErrorColour, frame.Common.DiskErrorMessages,
                {.Error = error,
                 .LastCall = frame.FileCall,
                 .ProgramName = frame.Common.ProgramName,
                 .OperatorId = frame.OperatorId});
  UseTextColours(frame);
}

// Returns the step to go on with; none ends the work.
ProgramStep ErrorTrap(FrameState& frame, const ProgramFlow& flow, const NumberedError& error,
                      Trap& trap) {
  try {
    if (flow.OnError) flow.OnError(error);
  } catch (const NumberedError& error_in_hook) {
    ReportError(frame, error_in_hook);
  }
  if (std::exchange(frame.OwnErrorSwitch, false)) return flow.OwnErrorHandler;

  ReportError(frame, error);
  trap = Trap::kErrorTrapFallback;
  // Without a context there is nothing to close and nowhere to return to.
  return error.Number() == ErrorNumber::kNoHandOver ? nullptr : flow.ErrorExit;
}

ProgramStep ErrorTrapFallback(FrameState& frame, const ProgramFlow& flow,
                              const NumberedError& error) {
  ClearAndShowMessage(frame, "Press <Esc> to end Zevro, or any other key to try again.");
  ShowMessage(frame, kCommandRow,
              "Error " + std::to_string(static_cast<int>(error.Number())) + ": " + error.what());
  return RtReadAnswer(frame.Station) == Key::kEscape ? nullptr : flow.ErrorExit;
}

}  // namespace

std::string RunProgram(FrameState& frame, const ProgramFlow& flow) {
  Trap trap = Trap::kErrorTrap;
  std::string next;
  ProgramStep step = [&] {
    ProgramStartup(frame);
    return flow.Main();
  };
  while (step) {
    try {
      next = TakeStep(frame, step);
      break;
    } catch (const ProgramEnded&) {
      break;
    } catch (const NumberedError& error) {
      ++frame.ErrorCount;
      step = trap == Trap::kErrorTrap ? ErrorTrap(frame, flow, error, trap)
                                      : ErrorTrapFallback(frame, flow, error);
    }
  }
  if (next.empty() && trap == Trap::kErrorTrapFallback) frame.Station.Failed = true;
  return next;
}

void EndToShell() { throw ProgramEnded{}; }

std::string RecoveryLadder(FrameState& frame, const ProgramStep& first_step) {
  if (frame.ErrorCount == 1) return first_step();
  return frame.ErrorCount == 2 ? program_name::kMenu : GiveUp(frame);
}

void KeepRemedyForFatalNotice(FrameState& frame, const NumberedError& error) {
  frame.Common.ProgramParameters = error.Remedy();
}

std::string GiveUp(FrameState& frame) {
  ClearAndShowMessage(frame, "*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***");
  return program_name::kNone;
}

}  // namespace zevro

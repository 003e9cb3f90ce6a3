/*
 * Ends an operator's session: frees the terminal slot recorded in the shared context, then picks
 * the next program from ExitMode. RunEndOfJob leads into RunLogoff, whose LogoffMain does the
 * work, while ReleaseSlotOfEndedWork frees the slot without messages or a next program. Both ways
 * go through ReleaseTerminalSlot, so the test of whose slot it is stands in one place.
 */
#include "base/number_text.h"
#include "base/text.h"
#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "operators/operator_programs.h"
#include "records/terminal_slots.h"

namespace zevro {
namespace {

constexpr int kNoticeRow = 16;
constexpr Colour kPlainColour{7, 0};

// False when the administrator has freed the slot, which someone else may have taken since.
bool ReleaseTerminalSlot(FrameState& frame) {
  // The position alone does not prove ownership, so the operator and the terminal go along for
  // ClearTerminalSlot to compare.
  const TerminalSlot own{
      .Position = frame.Common.SharedContext.GetCode(shared_context::kTerminalSlot),
      .OperatorId = frame.OperatorId,
      .TerminalText = TerminalText(frame)};
  if (own.Position == 0) return true;  // none was taken

  ControlFile control(frame);
  ControlFileAccess(control, FileOperation::kOpen);
  const bool released = ClearTerminalSlot(control, own);
  // A slot that was not released leaves the header's log-off stamp as it was.
  if (released) StampHeaderWithLogoff(control);
  ControlFileAccess(control, FileOperation::kClose);
  return released;
}

void ShowAdministratorLogoff(FrameState& frame) {
  // LogoffMain tests ExitMode after this returns, so an operator whose slot is gone ends at the
  // shell, even if the log-on or the starter was to follow.
  frame.Common.ExitMode = exit_mode::kToShell;
  frame.Screen.Beep();
  UseEntryColours(frame);
  ShowMessage(frame, kNoticeRow,
              "*** The system administrator has logged you off.  Press any key.***");
  WaitKey(frame);
  UseTextColours(frame);
  BlankRow(frame, kNoticeRow);
}

std::string LogoffMain(FrameState& frame) {
  CommonBlock& common = frame.Common;
  common.ProgramName = program_name::kLogoff;
  common.NextProgram = program_name::kNone;
  common.ScreenTitle = "LOGOFF ZEVRO";
  ResetScreen(frame);
  if (!ReleaseTerminalSlot(frame)) ShowAdministratorLogoff(frame);

  if (common.ExitMode == exit_mode::kToShell) {
    ShowMessage(frame, 12, "Operator " + frame.OperatorId + " is now logged off.");
    RestoreSessionDate(frame);
    frame.Screen.Locate(kNoticeRow, 1);
  } else if (common.ExitMode == exit_mode::kToStarter) {
    common.NextProgram = program_name::kStarter;
    common.ExitMode.clear();
  } else {
    common.NextProgram = program_name::kLogon;
    common.ExitMode = exit_mode::kToLogon;
  }
  frame.Screen.SetColour(kPlainColour);
  return common.NextProgram;
}

std::string LogoffErrorExit(FrameState& frame) {
  frame.Screen.Beep();
  return program_name::kNone;
}

}  // namespace

std::string RunLogoff(const ProgramCall& call) {
  FrameState frame(call);
  return RunProgram(frame,
                    {.Main = Hook(LogoffMain, frame), .ErrorExit = Hook(LogoffErrorExit, frame)});
}

// Nobody is left to be told that the administrator freed the slot already.
void ReleaseSlotOfEndedWork(const ProgramCall& call) {
  if (call.Common.ExitMode.empty()) return;  // the context was never made
  FrameState frame(call);
  // ReleaseTerminalSlot takes the operator from the frame, so the context is unpacked into it
  // first.
  UnpackSharedContext(frame);
  ReleaseTerminalSlot(frame);
}

std::string RunEndOfJob(const ProgramCall& call) {
  FrameState frame(call);
  // ExitMode is left as the caller set it, for LogoffMain to act on.
  return RunProgram(frame, {.Main = [] { return program_name::kLogoff; }});
}

void RestoreSessionDate(FrameState& frame) {
  const std::string_view saved = frame.Common.SharedContext.Get(shared_context::kSavedDate);
  if (frame.Common.NoDateRestore || IsBlank(saved)) return;
  // The numbers are read from offsets 6, 0 and 3, each up to the separator: "03-15-1994" gives
  // 1994, 3 and 15.
  frame.Station.Clock.SetDate(WholeNumberValue(saved.substr(6)), WholeNumberValue(saved),
                              WholeNumberValue(saved.substr(3)));
}

}  // namespace zevro

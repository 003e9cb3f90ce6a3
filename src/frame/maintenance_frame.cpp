/*
 * Runs the program's hooks and events, which answer through flags in the frame instead of return
 * values.
 */
#include "frame/maintenance_frame.h"

namespace zevro {

void AbortEntry(MaintenanceFrame& frame) {
  frame.ExitCode = InputExit::kEscape;
  frame.RefuseFlag = Refusal::kRefused;
  frame.EntryAborted = true;
}

bool OperatorFlag(const FrameState& frame) {
  return frame.Common.SharedContext.Get(shared_context::kOperatorFlag) == "X";
}

Refusal RunHook(MaintenanceFrame& frame, const ProgramHooks::Hook& hook) {
  // Cleared first, so that an earlier refusal is not taken for this hook's answer and a missing
  // hook accepts.
  frame.RefuseFlag = Refusal::kAccepted;
  if (hook) hook();
  return frame.RefuseFlag;
}

void RaiseEvent(MaintenanceFrame& frame, HookEvent event) {
  if (frame.EventsOn && frame.Hooks.OnEvent) frame.Hooks.OnEvent(event);
}

bool ProgramKeepsCursor(MaintenanceFrame& frame) {
  // With events on, the page stays unless the program clears KeepCursor; with events off it never
  // stays.
  frame.KeepCursor = frame.EventsOn;
  RaiseEvent(frame, HookEvent::kPageKey);
  return frame.KeepCursor;
}

}  // namespace zevro

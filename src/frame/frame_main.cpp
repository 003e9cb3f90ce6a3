/*
 * Carries a program from its set-up hooks to the name of the next program. RunCommands runs the
 * set-up steps in order, and a refusal at one of them skips the rest; otherwise it changes a
 * single record or stays in the menu until Esc. Normal end, refusal and error handler all lead to
 * ExitPath, so the closing hooks must not count on the files having been opened.
 */
#include "frame/frame_main.h"

#include <utility>

#include "frame/command_menu.h"
#include "frame/error_trap.h"
#include "frame/page_display.h"
#include "frame/record_changes.h"
#include "frame/record_view.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

// A missing hook accepts. Here kQuiet stops the run just as kRefused does.
bool Accepts(MaintenanceFrame& frame, const ProgramHooks::Hook& hook) {
  return RunHook(frame, hook) == Refusal::kAccepted;
}

void OpenFilesBanner(MaintenanceFrame& frame, const ScreenDescription& description) {
  frame.Common.ScreenTitle = description.Title;
  ResetScreen(frame);
  UseMessageColours(frame);
  ShowMessage(frame, kBannerRow, "*** Opening files ***");
  UseTextColours(frame);
}

// The hint has done its work once the operator has given a command.
void RunMenuCommand(MaintenanceFrame& frame, Key key) {
  const bool hint_was_on = std::exchange(frame.HintOn, false);
  switch (key) {
    case Key::kF1:
    case Key::kInsert:
      AddRecords(frame);
      frame.CurrentPage = 0;
      break;
    case Key::kF4:
    case Key::kF8: {
      // The command bars share Highlighted, so the menu's own place is kept across the search.
      const int highlighted = frame.Highlighted;
      SearchAndView(frame);
      frame.Highlighted = highlighted;
      frame.CurrentPage = 0;
      break;
    }
    case Key::kPageUp:
    case Key::kPageDown: TurnPage(frame, key); break;
    default:
      // A key that was no command brings the hint back, if it was on.
      if (!HandleOtherCommand(frame, key)) frame.HintOn = hint_was_on;
      if (key == kHelpKey || key == Key::kEnd) frame.CurrentPage = 0;
  }
}

void MainMenuLoop(MaintenanceFrame& frame) {
  frame.HintOn = !OperatorFlag(frame);
  while (true) {
    ShowPageLayout(frame);
    const Key key = ReadCommandKey(frame, kMenuBar);
    if (key == Key::kEscape) return;
    // "0" and Ins are one key of the keypad.
    RunMenuCommand(frame, key == CharacterKey('0') ? Key::kInsert : key);
  }
}

void RunCommands(MaintenanceFrame& frame, const ScreenDescription& description) {
  if (!Accepts(frame, frame.Hooks.SetUp)) return;
  OpenFilesBanner(frame, description);
  if (!Accepts(frame, frame.Hooks.OpenFiles)) return;
  // The field table is tied to the record of MainFile here, so the hooks before this line are the
  // place to set MainFile.
  LoadScreenDescription(frame, description);
  if (!Accepts(frame, frame.Hooks.SecondSetUpPass)) return;

  if (frame.SingleRecordSwitch) {
    SingleRecordMode(frame);
  } else {
    MainMenuLoop(frame);
  }
}

std::string ExitPath(MaintenanceFrame& frame) {
  // The closing hooks thus start with kDone, not with what the last file operation left.
  ClearFileStatus(frame);
  ResetScreen(frame);
  RunHook(frame, frame.Hooks.CloseFiles);
  RunHook(frame, frame.Hooks.EndProgram);
  if (!frame.Common.NextProgram.empty()) ShowLoadingMessage(frame);
  return frame.Common.NextProgram;
}

}  // namespace

std::string FrameMain(MaintenanceFrame& frame, const ScreenDescription& description,
                      ProgramHooks hooks) {
  // Has to come before RunProgram is called, because OnError is taken from frame.Hooks there.
  frame.Hooks = std::move(hooks);
  const ProgramStep exit_path = [&] { return ExitPath(frame); };
  const ProgramStep main = [&] {
    RunCommands(frame, description);
    return exit_path();
  };
  return RunProgram(frame, {.Main = main,
                            .OnError = frame.Hooks.OnError,
                            .OwnErrorHandler = exit_path,
                            .ErrorExit = exit_path});
}

}  // namespace zevro

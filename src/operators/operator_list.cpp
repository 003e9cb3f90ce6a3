/*
 * Shows who is logged on, in a window of pages over the menu's screen. The terminal slots are
 * first turned into finished lines and the files closed, and then the lines are paged through, so
 * no file stays open while a key is awaited. Without a network the program shows a refusal
 * instead. Both ways end at ReturnProgram.
 */
#include <vector>

#include "base/code_page.h"
#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "operators/operator_programs.h"
#include "records/operator_file.h"
#include "records/terminal_slots.h"

namespace zevro {
namespace {

constexpr Box kListWindow{.Top = 2, .Left = 13, .Width = 50, .Height = 22};
constexpr int kListColumn = 17;
constexpr int kFirstListRow = 4;
// The lines fill rows 4 to 21, inside a window that covers rows 2 to 23. A change to one of these
// numbers has to keep the last line above the bottom border.
constexpr int kLinesPerPage = 18;
constexpr int kLastListedSlot = 98;

// Each line is an identifier and a name.
std::vector<std::string> CollectLoggedOnOperators(FrameState& frame) {
  KeyedFile operators(frame, kOperatorFile);
  ControlFile control(frame);
  OperatorFileAccess(operators, FileOperation::kOpen);
  ControlFileAccess(control, FileOperation::kOpen);

  std::vector<std::string> lines;
  // The lines keep the order of the slots and are not sorted. An operator who holds two slots is
  // listed twice.
  for (const TerminalSlot& slot : ReadTerminalSlots(control)) {
    if (slot.IsFree() || slot.Position > kLastListedSlot) continue;
    lines.push_back(slot.OperatorId + "  " + OperatorName(operators, slot.OperatorId));
  }
  ControlFileAccess(control, FileOperation::kClose);
  OperatorFileAccess(operators, FileOperation::kClose);
  return lines;
}

void OperatorListHeader(FrameState& frame) {
  RtDrawBox(frame.Screen, frame.HeadingColour, kListWindow);
  UseHeadingColours(frame);
  frame.Screen.PrintAt(kListWindow.Top, kListColumn, Cp437("ID───Operator Name"));
  UseTextColours(frame);
}

// The help row is blanked before the text, so that a longer one leaves no tail, and again after
// the key.
Key Prompt(FrameState& frame, std::string_view text) {
  BlankRow(frame, kHelpRow, 1, kScreenColumns);
  ShowMessage(frame, kHelpRow, text);
  const Key key = WaitKey(frame);
  BlankRow(frame, kHelpRow, 1, kScreenColumns);
  return key;
}

void ShowOperatorPages(FrameState& frame, const std::vector<std::string>& lines) {
  OperatorListHeader(frame);
  int line = 0;
  for (const std::string& text : lines) {
    // The test comes before a line is printed, so the prompt for a next page appears just when
    // there is one. With 18 operators there is a single page; the 19th brings the prompt, a
    // redrawn window and a start at the top row. An empty list shows the bare window and the last
    // prompt.
    if (line == kLinesPerPage) {
      // Escape goes straight back, without the closing prompt.
      if (Prompt(frame, "Press a key for next page or <Esc> for menu.") == Key::kEscape) return;
      OperatorListHeader(frame);
      line = 0;
    }
    frame.Screen.PrintAt(kFirstListRow + line++, kListColumn, text);
  }
  Prompt(frame, "Press a key for the menu.");
}

// Unlike the list, this takes the whole screen, and resets it again before returning.
void RefuseSingleUser(FrameState& frame) {
  ResetScreen(frame);
  ClearAndShowMessage(frame, "Only Zevro MULTIUSER systems may use this option.  Press <Esc>.");
  frame.Screen.Beep();
  WaitEnterOrEsc(frame);
  ResetScreen(frame);
}

// The list is a window over the screen of the menu.
void ListLoggedOnOperators(FrameState& frame) {
  BlankRow(frame, kHelpRow, 1, kScreenColumns);
  frame.Screen.PrintAt(kHelpRow, 1, "Checking...");
  // Puts the message on the screen now, since reading the files comes before the next wait for a
  // key.
  frame.Screen.Show();
  ShowOperatorPages(frame, CollectLoggedOnOperators(frame));
}

std::string OperatorListMain(FrameState& frame) {
  UseTextColours(frame);
  BlankRow(frame, 21, 2, 74);
  BlankRow(frame, 23, 2, 78);
  frame.Common.ProgramName = program_name::kOperatorList;
  frame.Common.ScreenTitle = "Display Current Zevro Operators";
  if (frame.NetworkFlag) {
    ListLoggedOnOperators(frame);
  } else {
    RefuseSingleUser(frame);
  }
  return frame.Common.ReturnProgram;
}

std::string OperatorListErrorExit(FrameState& frame) {
  // The function hands the ladder the same program to return to as a normal end does.
  return RecoveryLadder(frame, [&] { return frame.Common.ReturnProgram; });
}

}  // namespace

std::string RunOperatorList(const ProgramCall& call) {
  FrameState frame(call);
  return RunProgram(frame, {.Main = Hook(OperatorListMain, frame),
                            .ErrorExit = Hook(OperatorListErrorExit, frame)});
}

}  // namespace zevro

/*
 * Selects colours, blanks parts of the screen and shows messages, all on the one Screen of the
 * FrameState. The selected colour and the cursor outlast each call, so the order of calls matters:
 * a colour chosen before the status lines are cleared is lost.
 */
#include "frame/screen_helpers.h"

#include "base/text.h"

namespace zevro {

void UseHeadingColours(FrameState& frame) { frame.Screen.SetColour(frame.HeadingColour); }
void UseMenuColours(FrameState& frame) { frame.Screen.SetColour(frame.Common.ColourInts.Menu); }
void UseTextColours(FrameState& frame) { frame.Screen.SetColour(frame.Common.ColourInts.Text); }
void UseErrorColours(FrameState& frame) { frame.Screen.SetColour(frame.ErrorColour); }
void UseMessageColours(FrameState& frame) { frame.Screen.SetColour(frame.MessageColour); }
void UseEntryColours(FrameState& frame) { frame.Screen.SetColour(frame.Common.ColourInts.Entry); }

void ClearScreen(FrameState& frame) {
  UseTextColours(frame);
  frame.Screen.Clear();
}

void ResetScreen(FrameState& frame) {
  ClearScreen(frame);
  RtScreenSetup(frame.Screen, CurrentColours(frame),
                {.Title = frame.Common.ScreenTitle,
                 .Date = DateText(frame.Station.Clock.Now(), frame.DateOrder),
                 .OperatorId = frame.OperatorId});
}

// Both ends count: columns 1 to 79 give 79 - 1 + 1 = 79 blanks.
void BlankRow(FrameState& frame, int row, int first_column, int last_column) {
  frame.Screen.PrintAt(row, first_column, Blanks(last_column - first_column + 1));
}

void ClearStatusLines(FrameState& frame) {
  UseTextColours(frame);
  // As far as column 80, which the command bar and the help line colour too.
  for (const int row : {kCommandRow, kHelpRow}) BlankRow(frame, row, 1, kScreenColumns);
  frame.Screen.Locate(kHelpRow, 1);
  UseErrorColours(frame);
}

// The count runs from the cursor, itself included, to one column short of the end of row 24. With
// 25 rows of 80 columns, row 22 and column 1 give 3 * 80 - 1 = 239 blanks: two full rows and 79
// columns. The cursor must be above row 25, where the count would be negative.
void ClearRestOfLine(FrameState& frame) {
  const auto [row, column] = frame.Screen.Cursor();
  frame.Screen.Print(Blanks((kScreenRows - row) * kScreenColumns - column));
  frame.Screen.Locate(row, column);
}

void ShowMessage(FrameState& frame, int row, std::string_view text) {
  RtShowMessageLine(frame.Screen, row, text);
}

void ClearAndShowMessage(FrameState& frame, std::string_view text) {
  ClearStatusLines(frame);
  ShowMessage(frame, kHelpRow, text);
}

Key ShowMessageAndWait(FrameState& frame, std::string_view text) {
  ClearAndShowMessage(frame, text);
  // Keys typed ahead are dropped, so that they cannot close a message before it is read.
  FlushKeyboard(frame);
  const Key key = WaitEnterOrEsc(frame);
  ClearStatusLines(frame);
  return key;
}

void ShowCommandLine(FrameState& frame, std::string_view text) {
  ClearStatusLines(frame);
  // Must follow ClearStatusLines, which leaves the error colours selected.
  UseMessageColours(frame);
  ShowMessage(frame, kCommandRow, text);
  UseTextColours(frame);
}

void ShowLoadingMessage(FrameState& frame) {
  frame.Screen.HideCursor();
  UseTextColours(frame);
  ShowMessage(frame, kBannerRow, "Loading next program.");
}

Key WaitKey(FrameState& frame) { return RtReadAnswer(frame.Station); }

Key WaitEnterOrEsc(FrameState& frame) { return RtReadEnterOrEscape(frame.Station); }

void FlushKeyboard(FrameState& frame) { frame.Station.Keyboard.Flush(); }

}  // namespace zevro

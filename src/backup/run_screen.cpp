/*
 * Draws the operator's view of a run on fixed rows: a scrolling file list in a window, a bar and a
 * text line for the current file, and prompts on the rows kept for help. The functions share the
 * colours and screen of the FrameState, and most return to the text colours when they finish.
 * ShowFileLine also keeps the books, as it records the result and counts the files.
 */
#include "backup/run_screen.h"

#include <algorithm>
#include <string>

#include "base/code_page.h"
#include "base/number_text.h"
#include "base/text.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

constexpr Box kProgressWindow{.Top = 4, .Left = 20, .Width = 40, .Height = 12};
// The inside of kProgressWindow, one cell in from its frame on each side.
constexpr Box kFileList{.Top = 5, .Left = 21, .Width = 38, .Height = 10};
constexpr int kQuitHintRow = 21;
constexpr int kBarRow = 23;
constexpr int kBarWidth = 78;
constexpr int kCopyingRow = 24;
// With "Copying " before it and "  Please wait." after it, the line comes to 74 characters.
constexpr int kLongestCopyingText = 52;

void ShowDisketteRequest(FrameState& frame, int number) {
  Colour blinking = frame.MessageColour;
  blinking.Foreground |= kBlink;
  frame.Screen.PrintAt(kHelpRow, 20, "Press <Enter> when diskette #");
  frame.Screen.SetColour(blinking);
  frame.Screen.Print(std::to_string(number));
  UseMessageColours(frame);
  frame.Screen.Print(" is loaded.");
}

void ShowLabelLine(FrameState& frame, int row, std::string_view caption, const std::string& text) {
  frame.Screen.PrintAt(row, 12, caption);
  UseMessageColours(frame);
  frame.Screen.Print(" " + text + " ");
  UseTextColours(frame);
}

}  // namespace

void OpenProgressWindow(Transfer& transfer) {
  RtDrawBox(transfer.Frame.Screen, transfer.Frame.Common.ColourInts.Menu, kProgressWindow);
}

void ShowFileLine(Transfer& transfer, std::string_view path) {
  Screen& screen = transfer.Frame.Screen;
  std::string line(path);
  transfer.FileResult = transfer.RC;
  if (transfer.RC == ReturnCode::kDone) {
    ++transfer.FileCount;
  } else {
    line += " not copied!" + SignedNumberText(static_cast<int>(transfer.RC));
    screen.Beep();
  }
  UseTextColours(transfer.Frame);
  // LinesListed goes on growing past the height. The first ten files fill the list from the top;
  // from the eleventh on, the list scrolls first and the row is held at the bottom.
  if (transfer.LinesListed >= kFileList.Height) screen.ScrollUp(kFileList);
  const int row = std::min(kFileList.Top + transfer.LinesListed++, kFileList.Bottom());
  screen.PrintAt(row, kFileList.Left, LeftJustified(line, kFileList.Width));
}

void ShowProgressBar(FrameState& frame, std::int64_t copied, std::int64_t size) {
  // An empty file gets no bar, and the division below never meets a zero.
  if (size < 1) return;
  // Half of size is added to round to the nearest cell: 1 byte of 4 gives (78 + 2) / 4 = 20. The
  // minimum keeps done within the bar if more was copied than was measured, so the rest is never
  // negative.
  const int done = static_cast<int>((std::min(copied, size) * kBarWidth + size / 2) / size);
  UseMessageColours(frame);
  frame.Screen.PrintAt(
      kBarRow, 2,
      Repeated(glyph::kLightShade, done) + Repeated(glyph::kDarkShade, kBarWidth - done));
  UseTextColours(frame);
}

void ShowCopyingLine(Transfer& transfer, std::string_view name) {
  std::string text = transfer.Source.Path(name) + " to " + transfer.Destination.Path();
  if (Length(text) > kLongestCopyingText) {
    text = std::string(name) + " to " + transfer.Destination.Drive;
  }
  UseTextColours(transfer.Frame);
  ShowMessage(transfer.Frame, kCopyingRow, "Copying " + text + "  Please wait.");
  transfer.Frame.Screen.Show();
}

void ClearProgressRows(FrameState& frame) {
  UseTextColours(frame);
  for (const int row : {kBarRow, kCopyingRow}) BlankRow(frame, row);
}

bool PromptForDiskette(Transfer& transfer) {
  FrameState& frame = transfer.Frame;
  UseMessageColours(frame);
  BlankRow(frame, kHelpRow);
  if (transfer.Request.Floppy) {
    ShowDisketteRequest(frame, transfer.DiskNumber + 1);
  } else {
    frame.Screen.PrintAt(kHelpRow, 28, "Press <Enter> to continue.");
  }
  frame.Screen.PrintAt(kQuitHintRow, 30, "(press <Esc> to quit)");
  frame.Screen.Beep();
  const Key key = WaitEnterOrEsc(frame);
  UseTextColours(frame);
  for (const int row : {kQuitHintRow, kHelpRow}) BlankRow(frame, row);
  // Fail runs only when the key was not Enter; it sets RC and supplies the false.
  return key == Key::kEnter || Fail(transfer, ReturnCode::kStopped);
}

void ShowLabelNotice(FrameState& frame) {
  // Read once, so that the date and the time shown belong to the same moment.
  const DateTime now = frame.Station.Clock.Now();
  ResetScreen(frame);
  frame.Screen.PrintAt(10, 2, "Label the diskette(s) just used for the backup taken as:");
  ShowLabelLine(frame, 12, "ZEVRO BACKUP of: ", frame.Common.BackupLabelText);
  ShowLabelLine(frame, 13, "DATE/TIME      : ", DateText(now) + " " + TimeText(now));
  ShowMessage(frame, kHelpRow, "Press a key.");
  // Drops keys typed earlier, which would otherwise dismiss the notice before it is read.
  FlushKeyboard(frame);
  WaitKey(frame);
  BlankRow(frame, kHelpRow);
}

}  // namespace zevro

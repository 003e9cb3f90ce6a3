/*
 * Draws the notices, warnings and progress of the employee code conversion and waits for the keys
 * that answer them. DrawProgressScreen has to come before ShowRowName, ShowRecordCounts and
 * ShowUpdates: it clears the screen and prints the labels, and they only fill in the values. The
 * status row is written separately. Nothing is kept here between calls; what is shown lives in the
 * frame's screen.
 */
#include "utilities/conversion_screen.h"

#include <algorithm>

#include "base/text.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

// The box spans columns 9 to 70. The widest line of the two warnings, 58 characters from column
// 11, ends at column 68.
constexpr Box kNoticeBox{.Top = 10, .Left = 9, .Width = 62, .Height = 8};
constexpr int kFileRow = 12;
constexpr int kRecordRow = 14;
constexpr int kUpdateRow = 16;
constexpr int kRefusalRow = 22;
constexpr int kStatusRow = 23;
constexpr int kUsualDigits = 5;

void DrawNoticeBox(FrameState& frame) {
  ResetScreen(frame);
  RtDrawBox(frame.Screen, frame.Common.ColourInts.Menu, kNoticeBox);
}

bool AcceptsBackupWarning(FrameState& frame) {
  Screen& screen = frame.Screen;
  DrawNoticeBox(frame);
  screen.PrintAt(12, 14, "It is STRONGLY RECOMMENDED that you take a backup of");
  screen.PrintAt(13, 14, "your data BEFORE converting the employee codes.");
  screen.PrintAt(16, 11, "Press <Esc> to stop the conversion or <Enter> to continue.");
  // Keys typed ahead are dropped, so that none of them answers a warning that has not been read.
  FlushKeyboard(frame);
  screen.Beep();
  return WaitEnterOrEsc(frame) != Key::kEscape;
}

bool AcceptsRestartWarning(FrameState& frame) {
  Screen& screen = frame.Screen;
  DrawNoticeBox(frame);
  screen.PrintAt(12, 12, "Once the employee code conversion has started, it should");
  screen.PrintAt(13, 12, "be fully completed before using Zevro.  If it does not");
  screen.PrintAt(14, 12, "complete, restart it and try again.");
  screen.PrintAt(16, 23, "Press a key to start the conversion.");
  FlushKeyboard(frame);
  return WaitKey(frame) != Key::kEscape;
}

std::string CountText(std::int64_t count, int digits = kUsualDigits) {
  // A count of 42 takes seven columns: a blank, 42 filled up to five places, and a blank.
  return " " + RightJustified(std::to_string(count), digits) + " ";
}

void PrintToEndOfRow(FrameState& frame, int row, int column, std::string_view text) {
  // Filling up to the last column wipes out what a longer text left there. An empty text therefore
  // clears the row, which ClearConversionStatus uses.
  frame.Screen.PrintAt(row, column, LeftJustified(text, kLastTextColumn - column + 1));
}

void AnnounceReindexing(FrameState& frame, std::string_view text) {
  ResetScreen(frame);
  frame.Screen.PrintAt(kHelpRow, 1, text);
  FlushKeyboard(frame);
  frame.Screen.Beep();
  // The key is not looked at, so Esc goes on to the re-indexing as well.
  WaitKey(frame);
  BlankRow(frame, kHelpRow);
}

}  // namespace

void ShowConversionStatus(FrameState& frame, std::string_view text) {
  UseTextColours(frame);
  PrintToEndOfRow(frame, kStatusRow, 1, text);
  frame.Screen.Show();
}

void ClearConversionStatus(FrameState& frame) { ShowConversionStatus(frame, ""); }

void RefuseWhileOthersAreOn(FrameState& frame) {
  UseErrorColours(frame);
  frame.Screen.PrintAt(
      kRefusalRow, 1,
      " All other Zevro users must log out of Zevro before conversion.  Press <Esc>. ");
  frame.Screen.Beep();
  WaitEnterOrEsc(frame);
  UseTextColours(frame);
  BlankRow(frame, kRefusalRow);
}

void ExplainMissingPairs(FrameState& frame, bool conversion_is_unfinished) {
  Screen& screen = frame.Screen;
  DrawNoticeBox(frame);
  if (conversion_is_unfinished) {
    screen.PrintAt(12, 12, "An earlier conversion did not complete, and its pairs of");
    screen.PrintAt(13, 12, "codes are gone.  Load the same pairs once more with");
    screen.PrintAt(14, 12, "\"zevro load EMCONV\", and restart the conversion.");
  } else {
    screen.PrintAt(12, 12, "There are no employee codes to convert.  Load pairs of");
    screen.PrintAt(13, 12, "old and new codes with \"zevro load EMCONV\" first.");
    screen.PrintAt(14, 12, "A conversion that completes deletes its pairs.");
  }
  ShowMessage(frame, 16, "Press <Esc> for the menu.");
  FlushKeyboard(frame);
  WaitEnterOrEsc(frame);
}

bool ConfirmConversion(FrameState& frame) {
  // Esc at the first warning ends it, and the second is not drawn.
  if (AcceptsBackupWarning(frame) && AcceptsRestartWarning(frame)) return true;
  frame.Screen.PrintAt(kHelpRow, 1, "Escaping... ");
  return false;
}

void DrawProgressScreen(FrameState& frame, std::size_t pair_count) {
  Screen& screen = frame.Screen;
  ResetScreen(frame);
  screen.PrintAt(10, 15, "Codes being converted: " + std::to_string(pair_count));
  // The three labels end at column 36, so the values can begin right behind them.
  screen.PrintAt(kFileRow, 32, "File:");
  screen.PrintAt(kRecordRow, 14, "Current record/records:");
  screen.PrintAt(kUpdateRow, 29, "Updates:");
}

void ShowRowName(FrameState& frame, std::string_view name) {
  constexpr int kNameColumn = 38;
  // Without this, the end of THMASTER would stay behind a shorter name such as JTICK.
  BlankRow(frame, kFileRow, kNameColumn);
  UseMessageColours(frame);
  frame.Screen.PrintAt(kFileRow, kNameColumn, " " + std::string(name) + " ");
  UseTextColours(frame);
}

// Both counts move to the right for a file that needs more digits.
void ShowRecordCounts(FrameState& frame, std::int64_t current, std::int64_t records) {
  // The total sets the width of both numbers, so the current one does not shift as it grows. Up to
  // 99999 records, each takes seven columns and the total begins at 37 + 7 = 44, in line with the
  // updates; with 123456 records, each takes eight and it begins at 45.
  const int digits = std::max(kUsualDigits, Length(std::to_string(records)));
  PrintToEndOfRow(frame, kRecordRow, 37, CountText(current, digits) + CountText(records, digits));
}

void ShowUpdates(FrameState& frame, std::int64_t updates) {
  PrintToEndOfRow(frame, kUpdateRow, 44, CountText(updates));
}

void ConversionCompleted(FrameState& frame) {
  AnnounceReindexing(frame,
                     "Conversion has completed!  Press a key to begin reindexing converted files.");
}

void AnnounceMissingIndexes(FrameState& frame) {
  AnnounceReindexing(
      frame, "No codes are left to convert, but indexes are missing.  Press a key to reindex.");
}

}  // namespace zevro

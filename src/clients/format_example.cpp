/*
 * Shows a sample of one invoice format in a window over the current screen until Esc is pressed.
 * ShowFormatExample draws the frame and builds the section's key line; ReadFormatHelp then reads
 * the whole help file, has the section cut out and prints it line by line.
 */
#include "clients/format_example.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "frame/plain_files.h"
#include "frame/screen_helpers.h"
#include "records/file_exists.h"

namespace zevro {
namespace {

constexpr char kExampleFile[] = "GETINVFM.HLP";
constexpr char kSectionMark[] = "$$";
constexpr char kEndMark[] = "$$$";
constexpr char kGapMark = '\xFE';
constexpr int kGapWidth = 55;

constexpr Box kExampleWindow{.Top = 7, .Left = 8, .Width = 70, .Height = 17};
constexpr int kTextColumn = kExampleWindow.Left + 2;
constexpr int kLineWidth = kExampleWindow.Width - 5;
constexpr int kLastRow = 24;  // a long example runs over the window's edge rather than being cut

// Empty when the text has no such section.
std::vector<std::string> FormatHelpSection(std::string_view text, const std::string& key_line) {
  std::vector<std::string> lines = SplitLines(text);
  // Cutting at the end mark first means that a section without a closing mark stops there, and
  // that nothing behind the mark can be found.
  lines.erase(std::ranges::find(lines, kEndMark), lines.end());
  const auto opening = std::ranges::find(lines, key_line);
  if (opening == lines.end()) return {};
  // Whole lines are compared, so "$$1B" does not close a section, only a bare "$$" does.
  return {opening + 1, std::find(opening + 1, lines.end(), kSectionMark)};
}

std::string WithGap(std::string line) {
  const std::size_t mark = line.find(kGapMark);
  if (mark != line.npos) line.replace(mark, 1, Blanks(kGapWidth));
  return line;
}

void ReadFormatHelp(FrameState& frame, const std::string& key_line) {
  if (FileExists(frame.Station.Drives, kExampleFile) != DosError::kNone) {
    return frame.Screen.PrintAt(kExampleWindow.Top + 2, kTextColumn,
                                std::string("Format help not available (") + kExampleFile + ").");
  }
  const std::string text = OpenNumberedFile(frame, kExampleFile, OpenMode::kRead).ReadAll();
  int row = kExampleWindow.Top;
  for (const std::string& line : FormatHelpSection(text, key_line)) {
    // The row goes up before printing, so text fills rows 8 to 24, 17 lines at most.
    if (++row > kLastRow) break;
    // The gap is filled before the cut to 65 characters: with a mark after 5 characters, only 5 of
    // those behind it still fit.
    frame.Screen.PrintAt(row, kTextColumn, WithGap(line).substr(0, kLineWidth));
  }
}

}  // namespace

void ShowFormatExample(FrameState& frame, const FormatCategory& category, char letter) {
  const SavedScreen saved(frame.Screen);
  RtDrawBox(frame.Screen, frame.Common.ColourInts.Menu, kExampleWindow);
  UseMenuColours(frame);
  frame.Screen.PrintAt(kExampleWindow.Top, kTextColumn,
                       std::string(category.Title) + " format " + letter);
  UseTextColours(frame);
  BlankRow(frame, kHelpRow);
  ShowMessage(frame, kHelpRow, "Press <Esc> when finished viewing...");
  // Digit '2' and letter 'C' give "$$2C".
  ReadFormatHelp(frame, kSectionMark + std::string{category.Digit, letter});
  while (WaitKey(frame) != Key::kEscape) continue;
}

}  // namespace zevro

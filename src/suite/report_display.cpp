/*
 * Reads a whole report into memory, takes the printer's page codes out of it and shows it a screen
 * at a time until Escape is pressed. The main loop draws, waits for a key and lets the key move
 * the view. ReportView carries the position from one turn to the next, and Scroll keeps it within
 * bounds, on which the drawing relies. A second entry point shows nothing and goes straight to the
 * menu.
 */
#include "suite/report_display.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "status_report/report_output.h"

namespace zevro {
namespace {

// The command row is left out of the page because DrawReport writes the position line there.
constexpr int kLinesShown = kCommandRow - kFirstPageRow;
constexpr int kSidewaysStep = 20;

// The report, and how many of its lines and columns lie above and to the left of the screen.
struct ReportView {
  std::vector<std::string> Lines;
  // The length of the longest line without its trailing blanks, which limits how far the view can
  // go to the right.
  int Width = 0;
  int Top = 0;
  int Left = 0;

  int LineCount() const { return static_cast<int>(Lines.size()); }
};

void EraseAll(std::string& text, const std::string& code) {
  // An empty code would be found at once and erasing it would remove nothing, so the loop below
  // would never end.
  if (code.empty()) return;
  // The search goes on from the place of the last erasure, so text that joins up across that place
  // is not looked at again: taking "ab" out of "aabb" leaves "ab".
  for (std::size_t place = text.find(code); place != text.npos; place = text.find(code, place)) {
    text.erase(place, code.size());
  }
}

ReportView ReadReport(FrameState& frame) {
  std::string text = OpenNumberedFile(frame, ReportFileName(frame), OpenMode::kRead).ReadAll();
  // The codes go before the text is split, so that they neither take up columns on the screen nor
  // add to Width.
  EraseAll(text, frame.Common.ReportPrinterCodes.TopOfPage);
  EraseAll(text, frame.Common.ReportPrinterCodes.PageEject);
  ReportView view{.Lines = SplitLines(text)};
  for (const std::string& line : view.Lines) {
    view.Width = std::max(view.Width, Length(TrimRight(line)));
  }
  return view;
}

void DrawReport(FrameState& frame, const ReportView& view) {
  UseTextColours(frame);
  // One past the last line to draw. When the report is shorter than the page, Top stays 0 and the
  // same rows are drawn each time, so the rows below need no clearing.
  const int end = std::min(view.Top + kLinesShown, view.LineCount());
  for (int line = view.Top; line < end; ++line) {
    // The padding gives substr at least Left characters to skip in a short line, where it would
    // otherwise throw, and its blanks cover what the last view left on the row.
    const std::string text = LeftJustified(view.Lines[line], view.Left + kScreenColumns);
    frame.Screen.PrintAt(kFirstPageRow + line - view.Top, 1, text.substr(view.Left));
  }

  std::string place = " Lines " + std::to_string(std::min(view.Top + 1, end)) + " to " +
                      std::to_string(end) + " of " + std::to_string(view.LineCount());
  if (view.Left > 0) place += ", from column " + std::to_string(view.Left + 1);
  if (view.Left + kScreenColumns < view.Width) place += ".  There is more to the right.";
  UseMenuColours(frame);
  frame.Screen.PrintAt(kCommandRow, 1, LeftJustified(place, kScreenColumns));
  ShowHelpRow(frame.Screen, frame.Common.ColourInts.Entry,
              " Use the arrow keys, <PgUp>, <PgDn>, <Home> and <End>.  Press <Esc> to leave.");
}

// False when the key means nothing here.
bool Scroll(ReportView& view, Key key) {
  switch (key) {
    case Key::kUp: --view.Top; break;
    case Key::kDown: ++view.Top; break;
    case Key::kPageUp: view.Top -= kLinesShown; break;
    case Key::kPageDown: view.Top += kLinesShown; break;
    case Key::kHome: view.Top = view.Left = 0; break;
    case Key::kEnd: view.Top = view.LineCount(); break;
    case Key::kLeft: view.Left -= kSidewaysStep; break;
    case Key::kRight: view.Left += kSidewaysStep; break;
    default: return false;
  }
  // The cases above may overshoot and are brought back here: End puts Top past the last line, and
  // this makes it the start of the last full page. The inner max keeps the upper bound from going
  // below the lower one, which std::clamp does not allow.
  view.Top = std::clamp(view.Top, 0, std::max(0, view.LineCount() - kLinesShown));
  // With a Width of 132 and a screen of 80 columns, Left would go 0, 20, 40 and then 52, the last
  // step being cut short.
  view.Left = std::clamp(view.Left, 0, std::max(0, view.Width - kScreenColumns));
  return true;
}

std::string ReportDisplayMain(FrameState& frame) {
  frame.Common.ProgramName = program_name::kReportDisplay;
  frame.Common.ScreenTitle = "Display Report";
  ResetScreen(frame);
  ReportView view = ReadReport(frame);
  while (true) {
    DrawReport(frame, view);
    const Key key = WaitKey(frame);
    if (key == Key::kEscape) return frame.Common.NextProgram;
    if (!Scroll(view, key)) frame.Screen.Beep();
  }
}

}  // namespace

std::string RunReportDisplay(const ProgramCall& call) {
  FrameState frame(call);
  return RunProgram(frame, {.Main = Hook(ReportDisplayMain, frame),
                            .ErrorExit = [&] { return frame.Common.NextProgram; }});
}

std::string RunReportOptions(const ProgramCall& call) {
  FrameState frame(call);
  return RunProgram(frame, {.Main = [] { return program_name::kMenu; }});
}

}  // namespace zevro

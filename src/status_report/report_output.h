// Where the lines of the report go, and what the operator sees and may do meanwhile.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/frame_state.h"
#include "frame/plain_files.h"

namespace zevro {

// The two lines at the top of every page.
struct ReportHeading {
  std::string Format;  // with fields for the date, the time and the page number
  std::string CompanyLine;
};

struct ReportState {
  FrameState& Frame;

  bool ScreenOutput = false;  // into the report file, not to the printer
  std::string TargetName;
  NumberedFile Target;  // for the printer only the number is taken

  ReportHeading Heading;
  DateTime Begun;
  int PageNumber = 0;  // until the first heading is printed
  int LinesOnPage = 0;
  bool DirectoryPages = false;

  bool Stopped = false;  // the operator has pressed Esc
};

// "REPORT." and the operator's ID, in the data path. A character of the ID that cannot stand in a
// file name becomes "_", so that no ID leads to any other file.
std::string ReportFileName(const FrameState& frame);

// Opening empties the report file. Closing does nothing when the target is not open.
void OpenReportOutput(ReportState& report);
void CloseReportOutput(ReportState& report);

// Prints a line and counts it. When the printer fails, the operator may try again any number of
// times, and printing goes on at the byte where it stopped. Giving up raises the printer's error
// with OwnErrorSwitch set, since the operator has seen it already.
void PrintLine(ReportState& report, std::string_view line);
void PrintLines(ReportState& report, std::initializer_list<std::string_view> lines);

void ShowPrintingPrompt(FrameState& frame);

// Takes one waiting key, if there is one: Esc sets Stopped, and F10 waits for the next F10.
void PrintKeyCheck(ReportState& report);

// What a section is busy with.
void ShowProgress(FrameState& frame, std::string_view text);
void ClearProgress(FrameState& frame);

}  // namespace zevro

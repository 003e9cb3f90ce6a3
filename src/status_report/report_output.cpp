/*
 * Writes the lines of the report to a file or to the printer, and handles the operator's keys and
 * messages meanwhile. PrintLine cuts a line to the printable width and hands the pieces to
 * WriteLine, which picks the target by ScreenOutput. The target, its name, the line count and the
 * Stopped flag live in the ReportState that the callers pass along. ScreenOutput has to be settled
 * before OpenReportOutput and stay as it is until CloseReportOutput, because writing and closing
 * look at it again.
 */
#include "status_report/report_output.h"

#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "frame/screen_helpers.h"
#include "station/dos_name.h"

namespace zevro {
namespace {

constexpr char kPrinterName[] = "LPT1:";
constexpr char kLineEnd[] = "\r\n";
constexpr int kLineWidth = 154;  // a longer line goes on in the next
constexpr int kProgressRow = 13;

// The loop ends when the view is empty, so it relies on Print taking the printed bytes off its
// front, also when it fails. A second try then sends only the rest.
void PrintWithRetry(FrameState& frame, std::string_view bytes) {
  while (!bytes.empty()) {
    try {
      frame.Station.Printer.Print(bytes);
    } catch (const NumberedError&) {
      const Key answer = ShowMessageAndWait(frame, frame.Common.DiskErrorMessages.PrinterNotReady);
      // Set afresh at each failure, so the flag is true only when the operator gives up. Any key
      // but Esc tries again.
      frame.OwnErrorSwitch = answer == Key::kEscape;
      if (frame.OwnErrorSwitch) throw;
      ShowPrintingPrompt(frame);
    }
  }
}

void WriteLine(ReportState& report, std::string_view line) {
  const std::string bytes = std::string(line) + kLineEnd;
  PrepareFileOperation(report.Frame, report.TargetName, FileOperation::kInsert);
  if (report.ScreenOutput) {
    report.Target.Append(bytes);
  } else {
    PrintWithRetry(report.Frame, bytes);
  }
}

void SuspendPrinting(FrameState& frame) {
  // FlushKeyboard drops what was typed ahead, or an earlier F10 would end the pause at once. While
  // it lasts, keys other than F10 are swallowed, Esc too.
  ClearAndShowMessage(frame, "Press <F10> to continue printing.");
  FlushKeyboard(frame);
  while (WaitKey(frame) != Key::kF10) continue;
  ShowPrintingPrompt(frame);
}

}  // namespace

std::string ReportFileName(const FrameState& frame) {
  std::string name = frame.Common.DataPath + "REPORT.";
  // The blanks that pad the ID are cut off first, so they do not count as characters to be
  // replaced. An ID of "A*B" gives "REPORT.A_B".
  for (const char character : TrimRight(frame.OperatorId)) {
    name += IsDosName({&character, 1}) ? character : '_';
  }
  return name;
}

void OpenReportOutput(ReportState& report) {
  FrameState& frame = report.Frame;
  if (report.ScreenOutput) {
    report.TargetName = ReportFileName(frame);
    report.Target = OpenNumberedFile(frame, report.TargetName, OpenMode::kCreate);
  } else {
    // The printer opens itself for the first line, where a failure can be tried again.
    report.TargetName = kPrinterName;
    PrepareFileOperation(frame, report.TargetName, FileOperation::kOpen);
    // CloseReportOutput takes a target without a number for one that is not open, so the printer
    // needs a number too.
    report.Target.Number = FreeFileNumber(frame);
  }
}

void CloseReportOutput(ReportState& report) {
  // The target is emptied before anything can fail, so a second call returns at once, even if the
  // first ended in an error.
  NumberedFile target = std::exchange(report.Target, {});
  if (!target.Number) return;
  PrepareFileOperation(report.Frame, report.TargetName, FileOperation::kClose);
  if (report.ScreenOutput) {
    target.Close();
  } else {
    report.Frame.Station.Printer.Close();
  }
}

void PrintLine(ReportState& report, std::string_view line) {
  // A line of 400 characters goes out as 154, 154 and 92. The last piece is written after the
  // loop, which also gives an empty line its line end.
  for (; Length(line) > kLineWidth; line.remove_prefix(kLineWidth)) {
    WriteLine(report, line.substr(0, kLineWidth));
  }
  WriteLine(report, line);
  ++report.LinesOnPage;
}

void PrintLines(ReportState& report, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) PrintLine(report, line);
}

void ShowPrintingPrompt(FrameState& frame) {
  ClearAndShowMessage(frame,
                      "Press <F10> to suspend printing.  Press <Esc> to terminate printing.");
  FlushKeyboard(frame);
}

void PrintKeyCheck(ReportState& report) {
  const Key key = report.Frame.Station.Keyboard.Poll();
  // Only the flag is set here. The calling section has to look at it and stop by itself.
  if (key == Key::kEscape) report.Stopped = true;
  if (key == Key::kF10) SuspendPrinting(report.Frame);
}

void ShowProgress(FrameState& frame, std::string_view text) {
  ClearProgress(frame);
  ShowMessage(frame, kProgressRow, text);
  frame.Screen.Show();
}

void ClearProgress(FrameState& frame) {
  UseTextColours(frame);
  BlankRow(frame, kProgressRow);
}

}  // namespace zevro

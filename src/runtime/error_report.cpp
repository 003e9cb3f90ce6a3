/*
 * Shows an error in a window and waits until the operator dismisses it. The window holds the
 * wrapped error text and, below it, the program, operator and last file call as far as they are
 * known. The help row gives advice chosen by error number, or else says how to go on. The box can
 * only be sized once all the lines have been gathered.
 */
#include "runtime/error_report.h"

#include <vector>

#include "base/text.h"
#include "runtime/windows.h"

namespace zevro {
namespace {

constexpr int kReportWidth = 74;

// An empty answer means that there is no special advice, and the caller then shows its default.
// Otherwise the text comes from the messages passed in.
std::string_view AdviceFor(const NumberedError& error, const DiskErrorMessages& messages) {
  switch (error.Number()) {
    case ErrorNumber::kPrinterTimeout:
    case ErrorNumber::kPrinterFault:
    case ErrorNumber::kOutOfPaper: return messages.PrinterNotReady;
    case ErrorNumber::kWriteProtected: return messages.WriteProtected;
    case ErrorNumber::kDriveNotReady: return messages.DriveNotReady;
    case ErrorNumber::kDiskFull: return messages.DiskFull;
    case ErrorNumber::kDirectoryFull: return messages.DirectoryFull;
    case ErrorNumber::kMediaError: return messages.MediaError;
    case ErrorNumber::kFileNotFound:
    case ErrorNumber::kPathNotFound: return messages.FileMissing;
    case ErrorNumber::kRecordExists: return messages.RecordExists;
    case ErrorNumber::kFileIndex: return messages.FileIndex;
    case ErrorNumber::kInputOutput:
      // A record that fails its checksum has the same number, and is no fault of the disk.
      if (dynamic_cast<const DiskError*>(&error) != nullptr) return messages.InputOutput;
      return {};
    default: return {};
  }
}

// What customer support will ask for.
std::vector<std::string> Circumstances(const ErrorDetails& details) {
  // Each part is left out when it is unknown: without a program name there is no operator either,
  // and without a file name no operation or status. The result may be empty.
  std::vector<std::string> lines;
  if (!details.ProgramName.empty()) {
    // The labels in front are 12 characters long and the value is set to 14, so "Operator:" here
    // and "Status:" below start in the same column.
    lines.push_back("Program:    " + LeftJustified(details.ProgramName, 14) +
                    "Operator: " + std::string(details.OperatorId));
  }
  if (const FileCallBlock& call = details.LastCall; !call.FileName.empty()) {
    lines.push_back("Last file:  " + call.FileName);
    lines.push_back("Operation:  " + LeftJustified(OperationName(call.Operation), 14) +
                    "Status: " + std::to_string(static_cast<int>(call.Status)) +
                    "   Code: " + std::to_string(call.SecondaryCode));
  }
  return lines;
}

}  // namespace

void RtErrorReport(Station& station, Colour colour, const DiskErrorMessages& messages,
                   const ErrorDetails& details) {
  // Centred: on 80 columns, (80 - 74) / 2 + 1 puts the left edge at column 4. The height follows
  // once the lines are known.
  Box box{.Top = 8, .Left = (kScreenColumns - kReportWidth) / 2 + 1, .Width = kReportWidth};
  std::vector<std::string> lines = WrapText(details.Error.what(), TextWidth(box));
  const std::vector<std::string> circumstances = Circumstances(details);
  // The blank line only separates the two parts, so it is left out when nothing follows.
  if (!circumstances.empty()) lines.emplace_back();
  lines.insert(lines.end(), circumstances.begin(), circumstances.end());
  // Two rows more than the text, for the frame: 2 lines of message, the blank one and 3 of
  // circumstances make 6, and a height of 8.
  box.Height = static_cast<int>(lines.size()) + 2;

  Screen& screen = station.Screen;
  const int number = static_cast<int>(details.Error.Number());
  DrawWindow(screen, colour, box, "Error " + std::to_string(number), lines);
  const std::string_view advice = AdviceFor(details.Error, messages);
  // The message line is given no colour of its own, so the row is first drawn empty in the colour
  // of the report.
  ShowHelpRow(screen, colour, "");
  RtShowMessageLine(screen, kHelpRow, advice.empty() ? "Press <Esc> to continue." : advice);
  screen.Beep();
  station.Keyboard.Flush();  // a key typed ahead must not dismiss the report unseen
  RtReadEnterOrEscape(station);
}

}  // namespace zevro

/*
 * Runs the status report as one program of the suite and names the program to load next.
 * RunStatusReport hands StatusReportMain and one error exit to RunProgram; the main step reads the
 * options, prints the report and chooses the successor. The order in StatusReportBody matters: the
 * options decide which output is opened, and both the output and the heading texts must be ready
 * before PageHeader prints the first page. The files, the output and the frame are shared through
 * StatusReportProgram, so the error exit can close what the main step has opened.
 */
#include "status_report/status_report.h"

#include "base/text.h"
#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "records/index_definitions.h"
#include "records/operator_file.h"
#include "status_report/page_frame.h"
#include "status_report/sections.h"

namespace zevro {
namespace {

struct StatusReportProgram {
  // Must stay the first member: members are initialised in the order of declaration, and those
  // below take a reference to it.
  FrameState Frame;
  KeyedFile Operators{Frame, kOperatorFile};
  KeyedFile Definitions{Frame, kIndexDefinitionFile};
  ReportState Report{Frame};
  bool NoDirectory = false;
};

void ReadReportOptions(StatusReportProgram& program) {
  // Padding to two characters makes both positions readable whatever was passed. Empty parameters
  // choose neither option, "N" only the first, and " S" only the second.
  const std::string options = LeftJustified(program.Frame.Common.ProgramParameters, 2);
  program.NoDirectory = options[0] == 'N';
  program.Report.ScreenOutput = options[1] == 'S';
}

void ClearReportOptions(CommonBlock& common) {
  common.ProgramParameters.clear();
  common.ReportOptionsExtra.clear();
}

void StatusReportOpenFiles(StatusReportProgram& program) {
  OperatorFileAccess(program.Operators, FileOperation::kOpen);
  AccessFile(program.Definitions, FileOperation::kOpen);
}

void StatusReportCloseFiles(StatusReportProgram& program) {
  OperatorFileAccess(program.Operators, FileOperation::kClose);
  AccessFile(program.Definitions, FileOperation::kClose);
  CloseReportOutput(program.Report);
}

// Keys are looked at only in the pending lists and the directory listing, so an Esc that is pressed
// earlier waits for one of these.
void PrintSections(StatusReportProgram& program) {
  ReportState& report = program.Report;
  ModulePeriodsSection(report);
  UnpostedReceiptsSection(report, program.Operators);
  FileCountsSection(report, program.Definitions);
  for (const PendingKind kind :
       {PendingKind::kProductionBilling, PendingKind::kMediaBilling, PendingKind::kPayables}) {
    PendingListsSection(report, program.Operators, kind);
    // Esc skips the later lists, the disk section and the directory, but StatusReportBody still
    // ends the page and closes the files.
    if (report.Stopped) return;
  }
  DiskInfoSection(report);
  if (!program.NoDirectory) DirectoryListingSection(report);
}

void StatusReportBody(StatusReportProgram& program) {
  ReportState& report = program.Report;
  StatusReportOpenFiles(program);
  OpenReportOutput(report);
  ReportHeadingSetUp(report);
  ShowPrintingPrompt(program.Frame);
  PageHeader(report);
  PrintSections(program);
  // Comes before the closing, since ending the last page still needs the output.
  ReportEndLine(report);
  StatusReportCloseFiles(program);
}

std::string StatusReportNextProgram(StatusReportProgram& program) {
  CommonBlock& common = program.Frame.Common;
  if (program.Report.ScreenOutput) {
    // The display is loaded first and finds the option program as its successor. The options are
    // kept on this way and cleared only after a printed report.
    common.NextProgram = program_name::kReportOptions;
    return program_name::kReportDisplay;
  }
  ClearReportOptions(common);
  return common.ReturnProgram;
}

std::string StatusReportMain(StatusReportProgram& program) {
  CommonBlock& common = program.Frame.Common;
  common.ProgramName = program_name::kStatusReport;
  // Names the caller from the start. StatusReportNextProgram replaces it only when the report goes
  // to the screen.
  common.NextProgram = common.ReturnProgram;
  common.ScreenTitle = "Print Zevro Status Report";
  ResetScreen(program.Frame);
  common.ExitMode = exit_mode::kReport;
  ReadReportOptions(program);
  StatusReportBody(program);
  return StatusReportNextProgram(program);
}

std::string StatusReportFatalExit(StatusReportProgram& program) {
  FrameState& frame = program.Frame;
  // The first closing may not have got as far as the printer, which would outlive the program.
  if (frame.ErrorCount == 2) CloseReportOutput(program.Report);
  return RecoveryLadder(frame, [&] {
    StatusReportCloseFiles(program);
    // Called for what it changes in the common block. The name it returns is dropped, so that an
    // unfinished report is not displayed.
    StatusReportNextProgram(program);
    return frame.Common.ReturnProgram;
  });
}

}  // namespace

std::string RunStatusReport(const ProgramCall& call) {
  StatusReportProgram program{call};
  // The same exit serves for errors the program has reported itself and for the others, so both
  // close the files.
  const ProgramStep fatal_exit = Hook(StatusReportFatalExit, program);
  return RunProgram(program.Frame, {.Main = Hook(StatusReportMain, program),
                                    .OwnErrorHandler = fatal_exit,
                                    .ErrorExit = fatal_exit});
}

}  // namespace zevro

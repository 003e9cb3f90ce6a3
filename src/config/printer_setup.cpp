#include <algorithm>

#include "base/text.h"
#include "config/config_files.h"
#include "config/config_programs.h"
#include "frame/frame_main.h"
#include "frame/program_names.h"

namespace zevro {
namespace {

namespace layout = printer_definition_record;

constexpr char kLayout[] = R"(

                   PRINTER NAME _______________

FORMS FEED CONTROL CODES:
___




CONTROL CODES FOR AN 80 COLUMN REPORT:
___




CONTROL CODES FOR A 132 COLUMN REPORT:
___
$$END)";

constexpr int kNameField = 1;
constexpr int kFirstCodeField = 2;
constexpr int kCodesInRow = 20;
constexpr int kCodeSpacing = 4;
constexpr char kFormFeedCode[] = "012";

struct ControlCodeGroup {
  int FirstField;
  int LastField;
  int FirstRow;
};

constexpr ControlCodeGroup kFormsFeed{kFirstCodeField, 21, 7};
constexpr ControlCodeGroup kNarrowReport{22, 121, 13};
constexpr ControlCodeGroup kWideReport{122, 221, 19};

struct PrinterSetup {
  MaintenanceFrame Frame;
  KeyedFile Printers{Frame, kPrinterFile};
  int LastVisitedField = kNameField;  // of those that were left blank
};

FieldSpec CodeField(const ControlCodeGroup& group, int field) {
  const int place = field - group.FirstField;
  return {.Type = FieldType::kNumber,
          .Length = layout::kFirstCode.Width,
          .Row = group.FirstRow + place / kCodesInRow,
          .Column = 1 + place % kCodesInRow * kCodeSpacing,
          .ZeroFill = true,
          .NumericFormat = true,
          .Default = field == kFirstCodeField ? kFormFeedCode : "",
          .Low = "0",
          .High = "255",
          .Place = layout::kFirstCode.Next(field - kFirstCodeField)};
}

void ExpandCodeFields(std::vector<FieldSpec>& fields) {
  for (const ControlCodeGroup& group : {kFormsFeed, kNarrowReport, kWideReport}) {
    for (int field = group.FirstField; field <= group.LastField; ++field) {
      fields.push_back(CodeField(group, field));
    }
  }
}

ScreenDescription PrinterSetupScreen() {
  ScreenDescription screen{.Title = "Printer Control Codes",
                           .Layout = kLayout,
                           .Fields = {{.Length = layout::kName.Width,
                                       .Row = 4,
                                       .Column = 33,
                                       .Required = true,
                                       .UpperCase = true,
                                       .Place = layout::kName}}};
  ExpandCodeFields(screen.Fields);
  return screen;
}

void PrinterSetupSetUp(PrinterSetup& program) {
  CommonBlock& common = program.Frame.Common;
  common.ProgramName = program_name::kPrinterSetup;
  common.NextProgram = common.ReturnProgram;
  program.Frame.MainFile = &program.Printers;
}

void BeginRecord(PrinterSetup& program) { program.LastVisitedField = kNameField; }

// The field from which the walk goes on after this one was left blank. The very first code may be
// blank without ending its group, and after the last group there is none to go to.
int FieldBeforeNextGroup(int field) {
  if (field == kFirstCodeField) return field;
  return field <= kFormsFeed.LastField ? kFormsFeed.LastField
                                       : std::max(field, kNarrowReport.LastField);
}

// A blank code ends its group, but only on the way forward: an operator who goes back, or who has
// just come back to this code, wants to stay in the group.
void CodeFieldExit(PrinterSetup& program) {
  MaintenanceFrame& frame = program.Frame;
  if (!IsBlank(FieldValue(frame, frame.FieldIndex))) return;
  if (frame.FieldIndex > program.LastVisitedField) {
    if (IsBackward(frame.KeyClass)) return;
    frame.FieldIndex = FieldBeforeNextGroup(frame.FieldIndex);
  }
  program.LastVisitedField = frame.FieldIndex;
}

}  // namespace

std::string RunPrinterSetup(const ProgramCall& call) {
  PrinterSetup program{call};
  return FrameMain(program.Frame, PrinterSetupScreen(),
                   {.SetUp = Hook(PrinterSetupSetUp, program),
                    .OpenFiles = [&] { AccessFile(program.Printers, FileOperation::kOpen); },
                    .CloseFiles = [&] { AccessFile(program.Printers, FileOperation::kClose); },
                    .OnEvent = [&](HookEvent) { BeginRecord(program); },
                    .AfterFieldAdd = Hook(CodeFieldExit, program),
                    .AfterFieldChange = Hook(CodeFieldExit, program),
                    .PrepareChange = Hook(BeginRecord, program)});
}

}  // namespace zevro

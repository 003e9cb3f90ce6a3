#include <string_view>

#include "base/number_text.h"
#include "base/text.h"
#include "config/colour_preview.h"
#include "config/config_files.h"
#include "config/config_programs.h"
#include "config/terminal_config_screen.h"
#include "frame/completion_prompt.h"
#include "frame/frame_main.h"
#include "frame/page_display.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

constexpr int kSingleUser = 0;
constexpr std::string_view kLocalPrinter = "L";
constexpr std::string_view kNotInPrinterFile = "< Not in printer file";

// The screen's own colours, so that it can be read however badly the terminal is configured.
constexpr Colour kPlainText{15, 0};
constexpr Colour kPlainEntry{7, 0};

struct TerminalConfig {
  MaintenanceFrame Frame;
  KeyedFile Config{Frame, kTerminalConfigFile};
  KeyedFile Printers{Frame, kPrinterFile};
  zevro::Preview Preview{Frame, Frame.Station.Settings.Monochrome};
  int NetworkTypeShown = kSingleUser;
  bool Written = false;
};

int NetworkType(const MaintenanceFrame& frame) {
  return WholeNumberValue(FieldValue(frame, config_field::kNetworkType));
}

void TerminalConfigSetUp(TerminalConfig& program) {
  MaintenanceFrame& frame = program.Frame;
  frame.Common.ProgramName = program_name::kTerminalConfig;
  frame.Common.NextProgram = frame.Common.ReturnProgram;
  frame.SingleRecordSwitch = true;
  frame.MainFile = &program.Config;

  program.Preview.HandOverColours = CurrentColours(frame);
  frame.Common.ColourInts.Text = kPlainText;
  frame.Common.ColourInts.Entry = kPlainEntry;
  UseTextColours(frame);
}

void TerminalConfigOpenFiles(TerminalConfig& program) {
  AccessFile(program.Config, FileOperation::kOpen);
  AccessFile(program.Printers, FileOperation::kOpen);
}

void TerminalConfigCloseFiles(TerminalConfig& program) {
  AccessFile(program.Config, FileOperation::kClose);
  AccessFile(program.Printers, FileOperation::kClose);
}

void TerminalConfigPrepareChange(TerminalConfig& program) {
  MaintenanceFrame& frame = program.Frame;
  program.NetworkTypeShown = NetworkType(frame);
  // The drive is settled when the station is set up. Only a record that has none may be given one.
  if (!IsBlank(FieldValue(frame, config_field::kDataDrive))) {
    frame.Fields[config_field::kDataDrive].Type = FieldType::kDisplayOnly;
  }
}

void PrintLocallyWithoutNetwork(TerminalConfig& program) {
  if (NetworkType(program.Frame) != kSingleUser || program.NetworkTypeShown == kSingleUser) return;
  for (int form = 0; form < shared_context::kFormCount; ++form) {
    StoreField(program.Frame, config_field::DefaultPrinter(form), kLocalPrinter);
  }
}

void ShowPrinterMessage(MaintenanceFrame& frame, std::string_view message) {
  PrintBeside(frame, frame.FieldIndex, LeftJustified(message, Length(kNotInPrinterFile)),
              /*gap=*/1);
}

void CheckNetworkPrinter(TerminalConfig& program) {
  MaintenanceFrame& frame = program.Frame;
  const std::string_view name = FieldValue(frame, frame.FieldIndex);
  program.Printers.Record.Put(printer_definition_record::kName, name);
  const bool accepted =
      IsBlank(name) || AccessFile(program.Printers, FileOperation::kGetEqual) == FileStatus::kDone;
  ShowPrinterMessage(frame, accepted ? "" : kNotInPrinterFile);
  if (!accepted) frame.RefuseFlag = Refusal::kRefused;
}

void ConfigFieldExit(TerminalConfig& program) {
  const int field = program.Frame.FieldIndex;
  if (field <= config_field::kMessageBackground) {
    UpdateColourPreview(program.Preview);
    CheckForegroundBackground(program.Preview);
  } else if (field == config_field::kCursorStop) {
    ApplyCursorShape(program.Preview);
  } else if (field == config_field::kNetworkType) {
    PrintLocallyWithoutNetwork(program);
  } else if (config_field::IsNetworkPrinterName(field)) {
    CheckNetworkPrinter(program);
  }
}

// The panel comes with the first field, and so returns whenever its page does. A refused printer
// name that the frame has taken back takes its message with it.
void TerminalConfigShowFieldExtra(TerminalConfig& program) {
  const int field = program.Frame.FieldIndex;
  if (field == 1) ColourPreview(program.Preview);
  if (config_field::IsNetworkPrinterName(field)) ShowPrinterMessage(program.Frame, "");
}

LookupChoice TerminalConfigChooseLookupFile(TerminalConfig& program, int field) {
  return {.File = config_field::IsNetworkPrinterName(field) ? &program.Printers : nullptr};
}

FileStatus TerminalConfigMainFileAccess(TerminalConfig& program, FileOperation operation) {
  const FileStatus status = AccessFile(program.Config, operation);
  if (operation == FileOperation::kUpdate) program.Written = status == FileStatus::kDone;
  return status;
}

// After Esc or an error the record holds values that were never stored, or none at all.
void TerminalConfigEndProgram(TerminalConfig& program) {
  if (!program.Written) return;
  HandOverConfiguration(program.Config.Record, program.Preview.Monochrome, program.Frame.Common);
}

}  // namespace

std::string RunTerminalConfig(const ProgramCall& call) {
  TerminalConfig program{call};
  return FrameMain(program.Frame, TerminalConfigScreen(),
                   {.SetUp = Hook(TerminalConfigSetUp, program),
                    .OpenFiles = Hook(TerminalConfigOpenFiles, program),
                    .CloseFiles = Hook(TerminalConfigCloseFiles, program),
                    .AfterFieldChange = Hook(ConfigFieldExit, program),
                    .PrepareChange = Hook(TerminalConfigPrepareChange, program),
                    .BuildChangedRecord = Hook(ConfirmRecordDone, program.Frame),
                    .EndProgram = Hook(TerminalConfigEndProgram, program),
                    .MainFileAccess = Hook(TerminalConfigMainFileAccess, program),
                    .ChooseLookupFile = Hook(TerminalConfigChooseLookupFile, program),
                    .ShowFieldExtra = Hook(TerminalConfigShowFieldExtra, program)});
}

}  // namespace zevro

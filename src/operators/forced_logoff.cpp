/*
 * Frees the terminal slot of another operator and logs who did it and why. The maintenance frame
 * collects an operator ID and a reason; the ID is checked against the operator file as it is
 * entered. Once the entry is confirmed, the slot is looked up and cleared in the control file, and
 * then a line is added to the logout log. If no slot was freed, the operator gets a notice and
 * nothing is logged.
 */
#include <algorithm>

#include "frame/completion_prompt.h"
#include "frame/frame_main.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "operators/id_field.h"
#include "operators/operator_programs.h"
#include "records/operator_file.h"
#include "records/terminal_slots.h"

namespace zevro {
namespace {

// The target takes the number of the shared ID field and the reason the next one, in the order of
// the screen's fields.
enum ForcedLogoffField { kTargetId = kIdField, kReason };

constexpr std::string_view kLogoutLogName = "ZELOGOUT.DAT";
// This row lies in the blank rows between the reason in row 9 and the warning box, so the notice
// can be wiped without harming the layout.
constexpr int kNoticeRow = 11;

ScreenDescription ForcedLogoffScreen() {
  return {.Title = "ZEVRO SYSTEM ADMINISTRATOR LOG OFF",
          .Layout = R"(




       Operator ID to Log off  ___

       Reason for Log off      _________________________





┌────────────────────────────────────────────────────────────────────────┐
│   WARNING:  Use this option only when customer support advises you     │
│   to do so.                                                            │
│                                                                        │
│                                                                        │
└────────────────────────────────────────────────────────────────────────┘
$$END)",
          .Fields = {
              {.Length = 3, .Row = 7, .Column = 32, .Required = true, .UpperCase = true},
              {.Length = 25, .Row = 9, .Column = 32, .Required = true},
          }};
}

// Members are initialised in the order of their declaration, and Operators is built from Frame, so
// Frame must stay first.
struct ForcedLogoffProgram {
  MaintenanceFrame Frame;
  KeyedFile Operators{Frame, kOperatorFile};
  int TargetTries = 0;
};

void ForcedLogoffSetUp(MaintenanceFrame& frame) {
  frame.Common.ProgramName = program_name::kForcedLogoff;
  frame.Common.NextProgram = program_name::kMenu;
  frame.SingleRecordSwitch = true;
}

void ForcedLogoffShowFieldExtra(MaintenanceFrame& frame) {
  if (frame.FieldIndex == kTargetId) ShowBesideId(frame, "");
}

void CheckTargetOperatorId(ForcedLogoffProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  // The hook runs for the reason field too, which needs no check.
  if (frame.FieldIndex != kTargetId) return;
  if (CheckIdField(frame, program.Operators, "** Id not authorized to use ZEVRO **")) return;
  // The count goes up before it is compared, so kRefusalsAllowed refusals pass and the next one
  // aborts the entry. A good ID does not set the count back.
  if (++program.TargetTries > kRefusalsAllowed) AbortEntry(frame);
}

// False when the operator holds no slot.
bool LogOffTarget(FrameState& frame, std::string_view target) {
  ControlFile control(frame);
  ControlFileAccess(control, FileOperation::kOpen);
  const std::vector<TerminalSlot> slots = ReadTerminalSlots(control);
  // The search stops at the first match, so one run frees one slot even if the operator holds
  // several.
  const auto slot = std::ranges::find(slots, target, &TerminalSlot::OperatorId);
  // The test for end() must come first, since the slot is dereferenced after it. The header is
  // stamped only if the clearing succeeded, while the control file is closed either way.
  const bool freed = slot != slots.end() && ClearTerminalSlot(control, *slot);
  if (freed) StampHeaderWithLogoff(control);
  ControlFileAccess(control, FileOperation::kClose);
  return freed;
}

void ReportNotLoggedOn(MaintenanceFrame& frame, const std::string& target) {
  frame.RefuseFlag = Refusal::kRefused;
  UseErrorColours(frame);
  ShowMessage(frame, kNoticeRow,
              "Operator ID " + target + " is NOT logged on to ZEVRO. Press <Esc>.");
  WaitEnterOrEsc(frame);
  UseTextColours(frame);
  BlankRow(frame, kNoticeRow);
}

void AppendLogoutLine(FrameState& frame, const std::string& text) {
  const DateTime now = frame.Station.Clock.Now();
  const std::string name = frame.Common.DataPath + std::string(kLogoutLogName);
  NumberedFile log = OpenNumberedFile(frame, name, OpenMode::kOpenOrCreate);
  // The line starts with the operator who runs this program; the one who was logged off comes in
  // the text, ahead of the reason.
  log.Append(frame.OperatorId + " " + DateText(now) + " " + TimeText(now) + " " + text + "\r\n");
  log.Flush();
  log.Close();
  // The network call names the file by its path, and comes after the log has been flushed and
  // closed.
  if (frame.NetworkFlag) RtNetworkFileCall(frame.Station, name);
}

void ForcedLogoffBuildChangedRecord(MaintenanceFrame& frame) {
  if (!ConfirmRecordDone(frame)) return;
  const std::string target(FieldValue(frame, kTargetId));
  // The slot is freed before the log is written, so a line in the log stands for a logoff that
  // took place.
  if (!LogOffTarget(frame, target)) return ReportNotLoggedOn(frame, target);
  AppendLogoutLine(frame, target + " " + std::string(FieldValue(frame, kReason)));
}

void ForcedLogoffEndProgram(MaintenanceFrame& frame) {
  // After a completed entry this hook leaves the screen alone; the closing message is for an
  // aborted one.
  if (!frame.EntryAborted) return;
  ClearScreen(frame);
  UseMessageColours(frame);
  ShowMessage(frame, 12, "Zevro system administrator log out terminated by operator.");
}

}  // namespace

std::string RunForcedLogoff(const ProgramCall& call) {
  ForcedLogoffProgram program{call};
  MaintenanceFrame& frame = program.Frame;
  return FrameMain(frame, ForcedLogoffScreen(),
                   {.SetUp = Hook(ForcedLogoffSetUp, frame),
                    .AfterFieldChange = Hook(CheckTargetOperatorId, program),
                    .BuildChangedRecord = Hook(ForcedLogoffBuildChangedRecord, frame),
                    .EndProgram = Hook(ForcedLogoffEndProgram, frame),
                    .ShowFieldExtra = Hook(ForcedLogoffShowFieldExtra, frame)});
}

}  // namespace zevro

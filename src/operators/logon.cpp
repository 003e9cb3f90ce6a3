/*
 * Runs the log-on screen through hooks on FrameMain that share one LogonProgram. Checking the
 * identifier loads the operator's record, which gives CheckPassword the StoredPassword to compare
 * with, so the identifier has to come first. Once the finished screen is confirmed, CompleteLogon
 * writes a new password if one was typed and then tries to take a terminal slot. LoggedOn keeps
 * the outcome, and LogonEndProgram reads it to choose between the menu and the shell. An
 * identifier in use elsewhere brings the operator back to empty fields.
 */
#include "base/text.h"
#include "frame/completion_prompt.h"
#include "frame/error_trap.h"
#include "frame/frame_main.h"
#include "frame/page_display.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "operators/id_field.h"
#include "operators/operator_programs.h"
#include "records/operator_file.h"
#include "records/terminal_slots.h"
#include "records/unfinished_conversion.h"

namespace zevro {
namespace {

// The numbers follow the order of Fields in LogonScreen, counted from 1. The identifier must stay
// at kIdField, where CheckIdField looks for it.
enum LogonField { kOperatorId = kIdField, kPassword, kNewPassword };

constexpr int kNoticeRow = 15;  // and the row below it

ScreenDescription LogonScreen() {
  return {.Title = "ZEVRO SYSTEM SECURITY",
          .Layout = R"(




Please enter the following:

    Your Operator ID:   ___

    Your password:      ________  (Not visible while being typed.)

    Your new password:  ________  (or press <ENTER> to keep the same password)






     Press <F9> when the screen is complete or <Esc> to return to DOS.
$$END)",
          .Fields = {
              {.Length = 3, .Row = 9, .Column = 25, .Required = true, .UpperCase = true},
              {.Length = 8,
               .Row = 11,
               .Column = 25,
               .Required = true,
               .Hidden = true,
               .UpperCase = true},
              {.Length = 8, .Row = 13, .Column = 25, .Hidden = true, .UpperCase = true},
          }};
}

// Lives for one run of the program. Frame is declared before Operators because the file is
// constructed from it. The two counts of tries are not reset when another identifier is typed, so
// wrong passwords add up across identifiers.
struct LogonProgram {
  MaintenanceFrame Frame;
  KeyedFile Operators{Frame, kOperatorFile};
  std::string LogonOperatorId;
  std::string StoredPassword;
  int IdTries = 0;
  int PasswordTries = 0;
  bool LoggedOn = false;
};

void LogonSetUp(LogonProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  frame.Common.ProgramName = program_name::kLogon;
  frame.Common.ModuleTable.fill(0);
  frame.OperatorId.clear();  // the heading must not show whoever worked here before
  frame.SingleRecordSwitch = true;
}

void BlankNoticeRows(FrameState& frame) {
  UseTextColours(frame);
  BlankRow(frame, kNoticeRow);
  BlankRow(frame, kNoticeRow + 1);
}

void ShowNotice(FrameState& frame, std::string_view notice, std::string_view what_to_press) {
  frame.Screen.Beep();
  UseMessageColours(frame);
  ShowMessage(frame, kNoticeRow, notice);
  ShowMessage(frame, kNoticeRow + 1, what_to_press);
}

// Coming to the identifier field starts a fresh attempt, so old notices and the name beside the
// field are wiped. The empty text is padded to the end of the row, which is what erases the name.
void LogonShowFieldExtra(LogonProgram& program) {
  if (program.Frame.FieldIndex != kOperatorId) return;
  BlankNoticeRows(program.Frame);
  ShowBesideId(program.Frame, "");
  ShowUnfinishedConversion(program.Frame);
}

// Leaves Failed as it stands, so an operator who chooses to leave is not reported as a failure;
// RefuseLogon sets it first. The date is restored here because this way out does not pass through
// the log-off.
[[noreturn]] void TerminateLogon(FrameState& frame) {
  RestoreSessionDate(frame);
  ClearScreen(frame);
  UseMessageColours(frame);
  ShowMessage(frame, 12, "Zevro login terminated by operator. Returning to the system.");
  EndToShell();
}

// The shell is told, as of any failure: the script or person behind it did not get in.
[[noreturn]] void RefuseLogon(FrameState& frame) {
  frame.Station.Failed = true;
  TerminateLogon(frame);
}

// Runs again for each identifier that is accepted, so the password and the rights belong to the
// latest one. The rights go both into the common block and into the shared context, and the two
// copies must stay equal.
void TakeOperator(LogonProgram& program) {
  const RecordBuffer& record = program.Operators.Record;
  CommonBlock& common = program.Frame.Common;
  program.LogonOperatorId = record.Get(operator_record::kId);
  program.StoredPassword = record.Get(operator_record::kPassword);
  common.RightsCopy = record.Get(operator_record::kRights);
  common.SharedContext.Put(shared_context::kOperatorId, program.LogonOperatorId);
  common.SharedContext.Put(shared_context::kRights, common.RightsCopy);
  common.SharedContext.Put(shared_context::kOperatorFlag,
                           record.Get(operator_record::kOperatorFlag));
}

void CheckOperatorId(LogonProgram& program) {
  if (CheckIdField(program.Frame, program.Operators, "** ID not authorized to use ZEVRO **")) {
    // The count is raised before the test: refusals 1 to 3 let the operator try again, and the
    // fourth makes 4 > 3 and ends the program.
    TakeOperator(program);
  } else if (++program.IdTries > kRefusalsAllowed) {
    RefuseLogon(program.Frame);
  }
}

void CheckPassword(LogonProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  if (FieldValue(frame, kPassword) == program.StoredPassword) return;
  // The field is refused before the notice waits for its key, and stays refused when this returns,
  // so a wrong password does not count as entered.
  frame.RefuseFlag = Refusal::kQuiet;
  ShowNotice(frame, " Not the correct password. Please retry.", " Press any key to continue.");
  WaitKey(frame);
  BlankNoticeRows(frame);
  if (++program.PasswordTries > kRefusalsAllowed) RefuseLogon(frame);
}

void CheckLogonField(LogonProgram& program) {
  if (program.Frame.FieldIndex == kOperatorId) CheckOperatorId(program);
  if (program.Frame.FieldIndex == kPassword) CheckPassword(program);
}

// Changes one operator record under its own open and close of the file. A missing record is an
// error here, since both callers name an operator that has to exist.
void RewriteOrFail(KeyedFile& operators, std::string_view id,
                   const std::function<void(RecordBuffer&)>& change) {
  OperatorFileAccess(operators, FileOperation::kOpen);
  if (!RewriteOperator(operators, id, change)) {
    Raise(ErrorNumber::kRefused, "The record of operator " + std::string(id) + " is missing.");
  }
  OperatorFileAccess(operators, FileOperation::kClose);
}

// StoredPassword keeps the old value. If the log-on is then refused because the identifier is in
// use, typing the identifier again makes TakeOperator read the new password from the record.
void ChangePassword(LogonProgram& program) {
  RewriteOrFail(program.Operators, program.LogonOperatorId, [&](RecordBuffer& record) {
    record.Put(operator_record::kPassword, FieldValue(program.Frame, kNewPassword));
  });
}

// The date and time go into the record of kSystemOperatorId, not into that of the operator logging
// on.
void StampLogon(LogonProgram& program, ControlFile& control) {
  RewriteOrFail(program.Operators, kSystemOperatorId, [&](RecordBuffer& record) {
    record.PutReal(operator_record::kLogonDate, DateNumber(program.Frame.Today));
    record.PutReal(operator_record::kLogonTime, TimeNumber(program.Frame.Today));
  });
  StampHeaderWithLogon(control);
}

// Frees what earlier work at this terminal left behind, and answers whether the identifier is in
// use at another one.
bool ScanTerminalSlots(const LogonProgram& program, ControlFile& control) {
  const std::string terminal = TerminalText(program.Frame);
  bool id_in_use = false;
  for (const TerminalSlot& slot : ReadTerminalSlots(control)) {
    // ClearTerminalSlot is called just for slots with this terminal's text. One that it does not
    // free still counts as in use if it holds the same identifier.
    const bool freed = slot.TerminalText == terminal && ClearTerminalSlot(control, slot);
    if (!freed && slot.OperatorId == program.LogonOperatorId) id_in_use = true;
  }
  // Without a network an identifier found in another slot does not block the log-on, though the
  // loop has still freed this terminal's slots.
  return id_in_use && program.Frame.NetworkFlag;
}

// False when the identifier is in use.
bool TakeTerminalSlot(LogonProgram& program) {
  ControlFile control(program.Frame);
  ControlFileAccess(control, FileOperation::kOpen);
  StampLogon(program, control);
  // The scan has to come before FillTerminalSlot: a slot filled first would belong to this
  // terminal, and the scan would free it again. The log-on is stamped before either, so the stamp
  // stays even when the identifier is refused.
  const bool id_in_use = ScanTerminalSlots(program, control);
  if (!id_in_use) {
    program.Frame.Common.SharedContext.PutCode(shared_context::kTerminalSlot,
                                               FillTerminalSlot(control, program.LogonOperatorId));
  }
  ControlFileAccess(control, FileOperation::kClose);
  return !id_in_use;
}

void RefuseIdInUse(MaintenanceFrame& frame) {
  ShowNotice(frame, " Oper ID is already in use on another terminal. Logon cannot proceed.",
             "Press <Esc> to return to DOS or <ENTER> to try to logon again.");
  if (WaitEnterOrEsc(frame) == Key::kEscape) TerminateLogon(frame);
  // Emptying the three fields makes the operator type everything again, which repeats the checks
  // of identifier and password. The values are stored before ShowPageValues so that the screen
  // shows them empty.
  for (const int field : {kOperatorId, kPassword, kNewPassword}) StoreField(frame, field, "");
  ShowPageValues(frame);
  frame.RefuseFlag = Refusal::kRefused;
}

// A new password is written first, so it holds even when the identifier turns out to be in use.
void CompleteLogon(LogonProgram& program) {
  if (!IsBlank(FieldValue(program.Frame, kNewPassword))) ChangePassword(program);
  program.LoggedOn = TakeTerminalSlot(program);
  if (!program.LoggedOn) RefuseIdInUse(program.Frame);
}

void LogonBuildChangedRecord(LogonProgram& program) {
  // An operator who does not confirm changes nothing: no password is written, no slot is taken and
  // LoggedOn stays false.
  if (ConfirmRecordDone(program.Frame)) CompleteLogon(program);
}

// The context holds an operator's rights as soon as the identifier is typed, so this is the one
// place that names the menu.
void LogonEndProgram(LogonProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  const bool failed = frame.ErrorCount > 0;
  // TerminateLogon does not return, so the line below is reached either after an error or with a
  // slot taken. An error wins even when LoggedOn is true, and leads to the fatal notice instead of
  // the menu.
  if (!failed && !program.LoggedOn) TerminateLogon(frame);
  frame.Common.NextProgram = failed ? program_name::kFatalNotice : program_name::kMenu;
}

}  // namespace

std::string RunLogon(const ProgramCall& call) {
  // The hooks refer to this object, so it has to outlive the call of FrameMain.
  LogonProgram program{call};
  return FrameMain(program.Frame, LogonScreen(),
                   {.SetUp = Hook(LogonSetUp, program),
                    .AfterFieldChange = Hook(CheckLogonField, program),
                    .BuildChangedRecord = Hook(LogonBuildChangedRecord, program),
                    .EndProgram = Hook(LogonEndProgram, program),
                    .OnError = Hook(KeepRemedyForFatalNotice, program.Frame),
                    .ShowFieldExtra = Hook(LogonShowFieldExtra, program)});
}

}  // namespace zevro

/*
 * Asks the operator for date and time and sets the station's clock by them. The work is done by
 * the general maintenance frame, which gets a screen description and a set of hooks: set-up names
 * this program and its successor, a hint shows the order of the date, and the confirmed entry goes
 * to the clock. At the end, an error or an aborted entry takes the place of the normal move to the
 * starter.
 */
#include "base/number_text.h"
#include "frame/completion_prompt.h"
#include "frame/error_trap.h"
#include "frame/frame_main.h"
#include "frame/page_display.h"
#include "frame/program_names.h"
#include "operators/operator_programs.h"

namespace zevro {
namespace {

// The numbers count the fields of DateEntryScreen from 1 in their order there, so both lists must
// change together.
enum DateEntryField { kMonth = 1, kDay, kYear, kHour, kMinute };

// The hour field accepts 01 to 24, and the remainder turns 24 into 0: an entry of 24:30 sets the
// clock to 00:30.
constexpr int kHoursInADay = 24;

FieldSpec TwoDigitField(FieldType type, Position place, const char* low, const char* high) {
  return {.Type = type,
          .Length = 2,
          .Row = place.Row,
          .Column = place.Column,
          .Required = true,
          .ZeroFill = true,
          .NumericFormat = true,
          .Low = low,
          .High = high};
}

// The places must match the underscores of the layout: 12 blanks and 24 characters of prompt put
// the month at column 37.
ScreenDescription DateEntryScreen() {
  return {.Title = "The Zevro(tm) System",
          .Layout = R"(








            Enter the current date: __-__-__

            Enter the current time: __:__     (hh:mm)
$$END)",
          .Fields = {
              TwoDigitField(FieldType::kMonth, {11, 37}, "01", "12"),
              TwoDigitField(FieldType::kDay, {11, 40}, "01", "31"),
              TwoDigitField(FieldType::kYear, {11, 43}, "00", "99"),
              TwoDigitField(FieldType::kNumber, {13, 37}, "01", "24"),
              TwoDigitField(FieldType::kNumber, {13, 40}, "00", "59"),
          }};
}

void DateEntrySetUp(MaintenanceFrame& frame) {
  frame.Common.ProgramName = program_name::kDateEntry;
  frame.Common.NextProgram = program_name::kStarter;
  frame.SingleRecordSwitch = true;
}

void DateEntryPrepareChange(MaintenanceFrame& frame) {
  const bool month_first = frame.DateOrder == DateOrder::kMonthFirst;
  PrintBeside(frame, kYear, month_first ? "(mm-dd-yy)" : "(dd-mm-yy)", /*gap=*/2);
}

void DateEntryBuildChangedRecord(MaintenanceFrame& frame) {
  // Without the operator's confirmation the clock is left as it is.
  if (!ConfirmRecordDone(frame)) return;
  const auto number = [&](int field) { return WholeNumberValue(FieldValue(frame, field)); };
  // The time first: the old one might pass midnight, and take the new date with it.
  frame.Station.Clock.SetTime(number(kHour) % kHoursInADay, number(kMinute), 0);
  frame.Station.Clock.SetDate(FullYear(number(kYear)), number(kMonth), number(kDay));
}

void DateEntryEndProgram(MaintenanceFrame& frame) {
  // Errors are looked at first, so an entry that failed and was also aborted still leads to the
  // fatal notice, not to the shell.
  if (frame.ErrorCount > 0) {
    frame.Common.NextProgram = program_name::kFatalNotice;
  } else if (frame.EntryAborted) {
    EndToShell();
  }
}

}  // namespace

std::string RunDateEntry(const ProgramCall& call) {
  MaintenanceFrame frame(call);
  return FrameMain(frame, DateEntryScreen(),
                   {.SetUp = Hook(DateEntrySetUp, frame),
                    .PrepareChange = Hook(DateEntryPrepareChange, frame),
                    .BuildChangedRecord = Hook(DateEntryBuildChangedRecord, frame),
                    .EndProgram = Hook(DateEntryEndProgram, frame),
                    .OnError = Hook(KeepRemedyForFatalNotice, frame)});
}

}  // namespace zevro

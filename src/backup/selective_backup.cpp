// ZEUBACK: one screen on which the operator chooses the files to back up or restore.
#include "backup/backup_programs.h"
#include "backup/backup_request.h"
#include "backup/dos_services.h"
#include "base/text.h"
#include "frame/frame_main.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "station/dos_name.h"

namespace zevro {
namespace {

// Numbered from 1 in the order of SelectiveScreen's Fields, because fields are looked up by
// position. A field added or moved there must be added or moved here too.
enum SelectiveField { kDirection = 1, kSource, kDestination, kFloppy };

constexpr int kRefusalRow = 22;

struct SelectiveBackup {
  MaintenanceFrame Frame;
  // Set once the record has been built, and read by SelectiveEndProgram to tell a finished screen
  // from an abandoned one.
  bool Completed = false;
};

// Settings common to the four inputs, which share a column. The rows passed in must match the
// blanks drawn in the layout.
FieldSpec RequestField(int row, int length, const char* default_value, const char* allowed) {
  return {.Length = length,
          .Row = row,
          .Column = 29,
          .Required = true,
          .UpperCase = true,
          .Default = default_value,
          .Allowed = allowed};
}

ScreenDescription SelectiveScreen() {
  return {.Title = "Zevro Selective Backup/Restore",
          .Layout = R"(
 ┌───────────────────────────────────────────────────────────────────────────┐
 │ This option is intended for users who are more familiar with DOS file     │
 │ specifications and wildcards, who wish to selectively backup and restore  │
 │ files using the Zevro Backup/Restore utility.                             │
 └───────────────────────────────────────────────────────────────────────────┘

      Backup or Restore ?   _  (B/R)

      Source specification  _____________________________________________

      Destination           _____________________________________________

      Is destination drive
         a floppy drive ?   _  (Y/N)
$$END)",
          .Fields = {RequestField(9, 1, "B", "BR"), RequestField(11, 45, "", ""),
                     RequestField(13, 45, "", ""), RequestField(16, 1, "Y", "YN")}};
}

bool IsRestore(const MaintenanceFrame& frame) { return FieldValue(frame, kDirection) == "R"; }

void SelectiveSetUp(MaintenanceFrame& frame) {
  frame.Common.ProgramName = program_name::kSelectiveBackup;
  frame.SingleRecordSwitch = true;
}

void FillFieldDefaults(MaintenanceFrame& frame) {
  // Fields count from 1, so the last index is Count() itself.
  for (int index = 1; index <= frame.Fields.Count(); ++index) {
    StoreField(frame, index, frame.Fields[index].Default);
  }
}

void ShowDriveWording(MaintenanceFrame& frame) {
  UseTextColours(frame);
  // Overwrites part of the layout's "Is destination drive" in place. Both wordings are 17
  // characters long, the shorter padded with blanks, so neither leaves a remnant of the other.
  frame.Screen.PrintAt(15, 10, IsRestore(frame) ? "source drive     " : "destination drive");
}

// Judged by where the destination leads: another drive may stand for the same folder or one inside
// it, and the data path may have any name. A destination that leads nowhere is judged as it was
// typed.
bool IsProtectedDirectory(const FrameState& frame, std::string_view destination) {
  Drives& drives = frame.Station.Drives;
  std::string path = Upcase(DestinationSpecification(destination));
  // Holds path by reference, so the calls below see the full name assigned just before them and
  // not the typed text.
  const auto within = [&](std::string_view folder) {
    return LiesWithin(drives.NestingOf(path, folder));
  };
  bool in_use = false;
  // The result is ignored on purpose of the fallback: if FullName fails, path is still the typed
  // text and in_use is still false, and the name tests below decide alone.
  CriticalErrorTrap([&] {
    path = drives.FullName(path);
    // "." is the current directory. An empty data path is passed over and not compared.
    in_use = within(".") || (!frame.Common.DataPath.empty() && within(frame.Common.DataPath));
  });
  // These match anywhere in the path, so "C:\DATABASE\" counts as protected as well as "C:\DATA\".
  // They apply even when the directory is not in use.
  return in_use || Contains(path, "\\DATA") || Contains(path, "\\ZEVRO");
}

void RefuseDestination(MaintenanceFrame& frame, std::string_view message) {
  // Set before the message is shown, so the refusal stands whichever key ends the wait.
  frame.RefuseFlag = Refusal::kQuiet;
  UseErrorColours(frame);
  ShowMessage(frame, kRefusalRow, message);
  UseTextColours(frame);
  frame.Screen.Beep();
  WaitEnterOrEsc(frame);
  BlankRow(frame, kRefusalRow);
}

// The protected directories matter only to a restore, which writes into them; a backup may name
// them. Wildcards are refused in both directions. At most one of the two messages appears, the
// directory one first.
void CheckRestoreDestination(MaintenanceFrame& frame) {
  const std::string_view destination = FieldValue(frame, kDestination);
  if (IsRestore(frame) && IsProtectedDirectory(frame, destination)) {
    RefuseDestination(frame,
                      R"( Selective restore not allowed for \DATA or \ZEVRO.  Press <Esc>. )");
  } else if (HasWildcards(destination)) {
    RefuseDestination(
        frame, " Wildcards (* or ?) not allowed, only drive letter and/or path.  Press <Esc>. ");
  }
}

// Runs after a change to any field, but only two need work: the direction alters the wording of
// the floppy question, and the destination has to be checked.
void SelectiveFieldExit(MaintenanceFrame& frame) {
  if (frame.FieldIndex == kDirection) ShowDriveWording(frame);
  if (frame.FieldIndex == kDestination) CheckRestoreDestination(frame);
}

void SelectiveBuildChangedRecord(SelectiveBackup& program) { program.Completed = true; }

// Also reached after Esc and after an error, when the fields have not passed their checks.
void SelectiveEndProgram(SelectiveBackup& program) {
  MaintenanceFrame& frame = program.Frame;
  // The way back is the default. It is replaced at the end only when the screen was completed
  // without errors, after the request has been stored for the engine to find.
  frame.Common.NextProgram = frame.Common.ReturnProgram;
  if (!program.Completed || frame.ErrorCount > 0) return;
  PutBackupRequest(frame.Common, {.Source = std::string(Trim(FieldValue(frame, kSource))),
                                  .Destination = std::string(Trim(FieldValue(frame, kDestination))),
                                  .Restore = IsRestore(frame),
                                  .Floppy = FieldValue(frame, kFloppy) == "Y"});
  frame.Common.NextProgram = program_name::kBackupEngine;
}

}  // namespace

std::string RunSelectiveBackup(const ProgramCall& call) {
  // The hooks work on program and its Frame, so both must live until FrameMain returns.
  SelectiveBackup program{call};
  MaintenanceFrame& frame = program.Frame;
  return FrameMain(frame, SelectiveScreen(),
                   {.SetUp = Hook(SelectiveSetUp, frame),
                    .SecondSetUpPass = Hook(FillFieldDefaults, frame),
                    .AfterFieldChange = Hook(SelectiveFieldExit, frame),
                    .BuildChangedRecord = Hook(SelectiveBuildChangedRecord, program),
                    .EndProgram = Hook(SelectiveEndProgram, program)});
}

}  // namespace zevro

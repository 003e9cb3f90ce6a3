// ZEFBACK's main flow: one backup or one restore, its outcome, and the way back.
#include <optional>

#include "backup/backup_files.h"
#include "backup/backup_programs.h"
#include "backup/error_messages.h"
#include "backup/restore_files.h"
#include "backup/run_screen.h"
#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

// An ErrorCount of 1 or 2 lets BackupErrorExit go back to the return program; from 3 on it gives
// up.
constexpr int kMostRecoveries = 2;

// One engine serves one call of RunBackupEngine. The main flow and the error exit both work on it,
// so the exit can tell whether a verify setting is still waiting to be put back.
struct BackupEngine {
  zevro::Transfer Transfer;
  std::optional<bool> SavedVerify;  // while the engine has the switch on
};

// The old setting has to be read before the switch goes on. A second call without
// RestoreVerifyFlag in between would save true as the old setting and lose the real one.
void VerifyOn(BackupEngine& engine) {
  engine.SavedVerify = engine.Transfer.Drives.Verify();
  engine.Transfer.Drives.SetVerify(true);
}

// An empty SavedVerify means that there is nothing to put back, so this may also run after an
// error that came before VerifyOn. The reset makes a repeated call do nothing.
void RestoreVerifyFlag(BackupEngine& engine) {
  if (engine.SavedVerify) engine.Transfer.Drives.SetVerify(*engine.SavedVerify);
  engine.SavedVerify.reset();
}

std::string FileCountText(int count) {
  if (count == 0) return "no files";
  return std::to_string(count) + (count == 1 ? " file" : " files");
}

// A stop by the operator is no failure: it gets the end message instead of an error report.
bool HasFailed(const Transfer& transfer) {
  return transfer.RC != ReturnCode::kDone && transfer.RC != ReturnCode::kStopped;
}

// Expects kDone or kStopped in RC, since any other code would be announced as a stop; the callers
// sort those out with HasFailed first. After one copied file the text begins "Backup complete (1
// file)."
void ShowEndMessage(Transfer& transfer, const std::string& job) {
  FrameState& frame = transfer.Frame;
  const std::string outcome = transfer.RC == ReturnCode::kDone
                                  ? " complete (" + FileCountText(transfer.FileCount) + ")."
                                  : " STOPPED by operator.";
  UseTextColours(frame);
  frame.Screen.Beep();
  ShowMessage(frame, kHelpRow, job + outcome + "  Press any key.");
  FlushKeyboard(frame);
  WaitKey(frame);
}

void RunBackup(Transfer& transfer) {
  BackupFiles(transfer);
  if (HasFailed(transfer)) return ReportBackupError(transfer);
  ResetScreen(transfer.Frame);
  ShowEndMessage(transfer, "Backup");
  if (transfer.RC == ReturnCode::kDone && transfer.DisketteMode) ShowLabelNotice(transfer.Frame);
}

void RunRestore(Transfer& transfer) {
  RestoreFiles(transfer);
  if (HasFailed(transfer)) return ReportBackupError(transfer);
  ShowEndMessage(transfer, "Restore");
}

std::string BackupMain(BackupEngine& engine) {
  Transfer& transfer = engine.Transfer;
  CommonBlock& common = transfer.Frame.Common;
  common.ProgramName = program_name::kBackupEngine;
  common.ScreenTitle = "Zevro Backup/Restore Utility";
  ResetScreen(transfer.Frame);
  // Parsing comes before VerifyOn, so that an incomplete request raises its error while the switch
  // is still untouched.
  transfer.Request = ParseBackupRequest(common.ProgramParameters);
  VerifyOn(engine);
  OpenProgressWindow(transfer);
  if (transfer.Request.Restore) {
    RunRestore(transfer);
  } else {
    RunBackup(transfer);
  }
  RestoreVerifyFlag(engine);
  return common.ReturnProgram;
}

// The error report shows the engine's codes where other programs have those of a keyed file.
void BackupOnError(Transfer& transfer, const NumberedError& /*error*/) {
  FileCallBlock& call = transfer.Frame.FileCall;
  call.FileName = transfer.Path;
  // The cast carries over just the number of RC; the names in FileStatus do not describe it.
  call.Status = static_cast<FileStatus>(transfer.RC);
  call.SecondaryCode = transfer.IORC;
}

std::string BackupErrorExit(BackupEngine& engine) {
  FrameState& frame = engine.Transfer.Frame;
  if (frame.ErrorCount > kMostRecoveries) return GiveUp(frame);
  RestoreVerifyFlag(engine);
  frame.Common.NextProgram = frame.Common.ReturnProgram;
  return frame.Common.NextProgram;
}

}  // namespace

std::string RunBackupEngine(const ProgramCall& call) {
  BackupEngine engine{{call}};
  return RunProgram(engine.Transfer.Frame, {.Main = Hook(BackupMain, engine),
                                            .OnError = Hook(BackupOnError, engine.Transfer),
                                            .ErrorExit = Hook(BackupErrorExit, engine)});
}

}  // namespace zevro

/*
 * Turns the codes that a run leaves in the Transfer into text, and holds the program until the
 * operator has answered. ReportBackupError picks one of two forms: for kBackupFailed the code of
 * the file that failed, otherwise RC and IORC with a sentence from ReturnCodeText. DiskErrorText
 * explains a single disk result instead. The sentences of both go through ShowProblem, which does
 * the waiting.
 */
#include "backup/error_messages.h"

#include <optional>
#include <string>

#include "backup/dos_services.h"
#include "base/number_text.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

constexpr int kCodeRow = 23;

std::string CodeText(ReturnCode code) { return SignedNumberText(static_cast<int>(code)); }

// Knows only results of the critical kind, which lie between 1 and 255. Anything else, such as a
// refused request at 256 or above, gives an empty text.
std::string CriticalErrorText(int result) {
  switch (result) {
    case 2: return "drive not ready";
    case 4: return "CRC error";
    case 6: return "seek error";
    case 7: return "disk media error";
    case 8:
    case 11: return "disk read error";
    case 10: return "disk write error";
    case 12: return "general disk failure";
    case kWriteProtectedResult: return "disk is write protected";
    default: return "";
  }
}

// A restored file that failed on its way into the destination, where the diskette is not to blame.
std::optional<std::string> DestinationCause(const Transfer& transfer) {
  const ReturnCode file = transfer.FileResult;
  const DiskFailure& failure = transfer.LastFailure;
  const bool into_destination = file == ReturnCode::kCannotCreate ||
                                file == ReturnCode::kWriteFailed ||
                                file == ReturnCode::kCloseFailed;
  // All three conditions must hold before the destination is blamed: a restore, a file that failed
  // while being created, written or closed, and a recorded disk failure. Otherwise ReturnCodeText
  // falls back on its diskette message.
  if (!transfer.Request.Restore || !into_destination || failure.Result == 0) return std::nullopt;
  // A failure without a text of its own is also reported as a path that was not found, so the
  // operator never gets an empty line.
  if (failure.Result == ResultOf(DosError::kPathNotFound) || failure.Text.empty()) {
    return transfer.Request.Destination + " path not found.";
  }
  return failure.Text;
}

std::string ReturnCodeText(const Transfer& transfer) {
  const BackupRequest& request = transfer.Request;
  switch (transfer.RC) {
    case ReturnCode::kNothingFound: return "Unable to locate " + request.Source + ".";
    case ReturnCode::kCannotOpen:
    case ReturnCode::kCannotCreate: return "Change CONFIG.SYS to have FILES=50 (see DOS manual).";
    case ReturnCode::kReadFailed: return "Error reading from " + request.Source + ".";
    case ReturnCode::kInvalidDrive:
      return "Invalid floppy drive (" + DriveText(request.Destination) + ").";
    case ReturnCode::kRestoreFailed:
      if (const std::optional<std::string> cause = DestinationCause(transfer)) return *cause;
      // A failed restore without a cause in the destination shares the advice about a bad
      // diskette.
      [[fallthrough]];
    case ReturnCode::kCloseFailed:
    case ReturnCode::kCannotSplit:
    case ReturnCode::kCannotMark:
      return "Possible bad diskette.  Reformat or replace and try again.";
    case ReturnCode::kIntoDataPath:
      return "A backup may not go into the data path.  Choose another destination.";
    case ReturnCode::kUnfinishedSet:
      return "The backup of this set did not finish.  The files it lacks are as they were.";
    case ReturnCode::kIntoSuiteFolders:
      return "Drive " + transfer.Destination.Drive +
             " leads into the suite's own folders.  Nothing was written there.";
    default: return "Internal error.";
  }
}

// Takes the file's own result, because RC holds just the general kBackupFailed by then.
void ReportFailedFile(FrameState& frame, ReturnCode code) {
  ShowMessage(frame, kCodeRow,
              " Error " + CodeText(code) + " backing up a file.  Cannot continue.  Press <Esc>. ");
  WaitEnterOrEsc(frame);
  UseTextColours(frame);
  BlankRow(frame, kCodeRow);
}

}  // namespace

Key ShowProblem(FrameState& frame, Colour colour, std::string_view text) {
  frame.Screen.SetColour(colour);
  ShowMessage(frame, kHelpRow, text);
  frame.Screen.Beep();
  const Key key = WaitEnterOrEsc(frame);
  UseTextColours(frame);
  BlankRow(frame, kHelpRow, 1, kScreenColumns);
  return key;
}

void DiskErrorText(Transfer& transfer) {
  ShowProblem(transfer.Frame, transfer.Frame.ErrorColour,
              "Error " + SignedNumberText(transfer.IORC) + " has occurred (" +
                  CriticalErrorText(transfer.IORC) + ").  Press <Esc>.");
}

void ReportBackupError(Transfer& transfer) {
  FrameState& frame = transfer.Frame;
  ClearStatusLines(frame);
  if (transfer.RC == ReturnCode::kBackupFailed) return ReportFailedFile(frame, transfer.FileResult);
  // This line has to be up before ShowProblem, which waits for the key. ShowProblem writes on
  // another row, so both can be read together.
  ShowMessage(
      frame, kCodeRow,
      "(RC =" + CodeText(transfer.RC) + "   IORC =" + SignedNumberText(transfer.IORC) + ")");
  ShowProblem(frame, frame.ErrorColour, ReturnCodeText(transfer));
}

}  // namespace zevro

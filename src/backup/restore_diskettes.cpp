/*
 * Decides which diskette a restore reads next. NextRestoreDiskette loops over prompt, set file
 * check and label or repeat check until one diskette passes, and only then does Accept move the
 * run on. DiskNumber counts the diskettes accepted so far, so zero means that the first one is
 * still sought, and it may come from any set. The set id, the first label and the accepted
 * versions kept from then on are what later diskettes are compared with.
 */
#include "backup/restore_diskettes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "backup/dos_services.h"
#include "backup/error_messages.h"
#include "backup/run_screen.h"
#include "base/number_text.h"
#include "base/text.h"

namespace zevro {
namespace {

// Refused leads back to the prompt, while swapped goes straight to the checks, since the operator
// has already pressed a key for the new diskette.
enum class Verdict {
  kAccepted,
  kRefused,
  kSwapped,  // refused, and the operator says that another is in the drive already
};

// What is wrong with a diskette whose set file has passed.
struct LabelProblem {
  // The first half of a message, ending in blanks because AskDisketteSwap appends the key to
  // press.
  std::string Text;
  int DiskNumber = 0;  // 0: not known
};

std::string ExpectedNumber(const Restore& restore) {
  return std::to_string(restore.Transfer.DiskNumber + 1);
}

LabelProblem WrongDiskNumber(const Restore& restore, int found) {
  return {"Must be disk #" + ExpectedNumber(restore) + " of the set.  ", found};
}

void ReportNotInSet(FrameState& frame, int result) {
  ShowProblem(
      frame, frame.ErrorColour,
      "(" + std::to_string(result) + ") This diskette is not part of the set.  Press <Enter>.");
}

// Nothing, after telling the operator, unless the diskette belongs to the set.
std::optional<BackupSetFile> CheckSetFile(Transfer& transfer) {
  // Without a source drive there is no set file to read, and an empty one stands in for it.
  if (transfer.Source.Drive.empty()) return BackupSetFile{};
  std::optional<BackupSetFile> set_file;
  transfer.IORC =
      CriticalErrorTrap([&] { set_file = ReadSetFile(transfer.Drives, transfer.Source.Drive); });
  // The id is compared only from the second diskette on. A set file that was read but found
  // damaged leaves set_file empty with IORC 0, and ends in ReportNotInSet.
  if (set_file && (transfer.DiskNumber == 0 || set_file->BackupSetId == transfer.BackupSetId)) {
    return set_file;
  }
  if (IsCritical(transfer.IORC)) {
    DiskErrorText(transfer);
  } else {
    ReportNotInSet(transfer.Frame, transfer.IORC);
  }
  return std::nullopt;
}

// Works from the root down, since a directory can only be made inside an existing one: "C:\A\B\"
// gives "C:\A" and then "C:\A\B". The root's own backslash follows the colon and is skipped.
void MakeDestinationPath(Transfer& transfer) {
  const std::string path = transfer.Destination.Path();
  for (std::size_t end = path.find('\\'); end != path.npos; end = path.find('\\', end + 1)) {
    if (path[end - 1] != ':') MakeOneDirectory(transfer, path.substr(0, end));
  }
}

std::optional<LabelProblem> CheckDisketteLabel(Restore& restore, const std::string& label) {
  const std::string prefix = label.substr(0, kLabelPrefix.size());
  // The length is tested first, which keeps front() and back() off an empty string and requires
  // something after the prefix. Only the outer characters are compared with kLabelPrefix; those
  // between need only agree with the first label.
  if (label.size() <= kLabelPrefix.size() || prefix.front() != kLabelPrefix.front() ||
      prefix.back() != kLabelPrefix.back()) {
    return LabelProblem{"Not an OKT backup.  "};
  }
  // Taken anew from each candidate for the first place, so a refused one does not bind the next.
  if (restore.Transfer.DiskNumber == 0) restore.FirstLabel = label;
  if (!restore.FirstLabel.starts_with(prefix)) {
    return LabelProblem{"This disk from a different set.  "};
  }
  const std::string number = label.substr(prefix.size());
  if (number == ExpectedNumber(restore)) return std::nullopt;
  return WrongDiskNumber(restore, IsAllDigits(number) ? WholeNumberValue(number) : 0);
}

// Without labels the order is the operator's business. But a diskette that has been read already
// can be told, and its part of a split file must not be appended twice.
std::optional<LabelProblem> CheckNotReadYet(const Restore& restore, const BackupSetFile& set_file) {
  const std::vector<FileVersion>& accepted = restore.SetFilesAccepted;
  const auto earlier = std::ranges::find(accepted, set_file.Version);
  // Sources without a drive all yield the same empty version, which would look like a repeat from
  // the second round on.
  if (earlier == accepted.end() || restore.Transfer.Source.Drive.empty()) return std::nullopt;
  // Accept adds one version per diskette, so index 0 is diskette 1.
  return WrongDiskNumber(restore, static_cast<int>(earlier - accepted.begin()) + 1);
}

Verdict AskDisketteSwap(Restore& restore, const LabelProblem& problem) {
  FrameState& frame = restore.Transfer.Frame;
  ShowProblem(frame, frame.MessageColour, problem.Text + "Press <Esc>.");
  const std::string remove = problem.DiskNumber == 0
                                 ? "Remove this diskette"
                                 : "Remove diskette #" + std::to_string(problem.DiskNumber);
  const Key key = ShowProblem(
      frame, frame.ErrorColour,
      remove + " and replace with #" + ExpectedNumber(restore) + ", then press <Enter>.");
  // Only the second key counts; the first merely dismisses the problem text.
  return key == Key::kEscape ? Verdict::kRefused : Verdict::kSwapped;
}

Verdict CheckRestoreDiskette(Restore& restore, const BackupSetFile& set_file) {
  Transfer& transfer = restore.Transfer;
  // Done once, when the first set file has passed.
  if (!std::exchange(restore.DestinationPathMade, true)) MakeDestinationPath(transfer);
  Drives& drives = transfer.Drives;
  const char drive =
      transfer.Source.Drive.empty() ? drives.CurrentDrive() : transfer.Source.Drive.front();
  std::optional<LabelProblem> problem;
  transfer.IORC = CriticalErrorTrap([&] {
    // Noted before the label is judged, as RequireAcceptedDiskette later compares the drive with
    // it.
    transfer.AcceptedMedium = drives.MediumIn(drive);
    problem = transfer.Request.Floppy ? CheckDisketteLabel(restore, drives.VolumeLabel(drive))
                                      : CheckNotReadYet(restore, set_file);
  });
  if (transfer.IORC != 0) {
    DiskErrorText(transfer);
    return Verdict::kRefused;
  }
  return problem ? AskDisketteSwap(restore, *problem) : Verdict::kAccepted;
}

void Accept(Restore& restore, const BackupSetFile& set_file) {
  // The old set file gives up its ContinuedName as it is replaced: if diskette 1 named BIG.DAT,
  // accepting diskette 2 makes BIG.DAT the file to append to.
  restore.ContinuedFromName = std::exchange(restore.SetFile, set_file).ContinuedName;
  restore.SetFilesAccepted.push_back(set_file.Version);
  restore.Transfer.BackupSetId = set_file.BackupSetId;
  ++restore.Transfer.DiskNumber;
}

}  // namespace

bool NextRestoreDiskette(Restore& restore) {
  Verdict verdict = Verdict::kRefused;
  while (verdict != Verdict::kAccepted) {
    if (verdict == Verdict::kRefused && !PromptForDiskette(restore.Transfer)) return false;
    const std::optional<BackupSetFile> set_file = CheckSetFile(restore.Transfer);
    verdict = set_file ? CheckRestoreDiskette(restore, *set_file) : Verdict::kRefused;
    if (set_file && verdict == Verdict::kAccepted) Accept(restore, *set_file);
  }
  return true;
}

}  // namespace zevro

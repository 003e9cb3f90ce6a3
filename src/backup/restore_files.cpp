#include "backup/restore_files.h"

#include <algorithm>
#include <utility>

#include "backup/error_messages.h"
#include "backup/restore_diskettes.h"
#include "backup/run_screen.h"
#include "station/dos_name.h"

namespace zevro {
namespace {

// The operators and the terminals in use are those of today, whatever day the data is from.
bool SkipSystemFile(const std::string& name) { return name.starts_with("ZEVRO"); }

// Whether a name from a set file is among those that are to be restored.
bool IsWanted(const Transfer& transfer, const std::string& name) {
  return !name.empty() && !SkipSystemFile(name) && MatchesPattern(name, transfer.SourcePattern);
}

void RequireSameDiskette(Transfer& transfer) {
  if (!transfer.Source.Drive.empty()) RequireAcceptedDiskette(transfer, transfer.Source.Drive);
}

// Lists the file that was stopped or has failed, and makes that the outcome of the run.
bool GiveUpFile(Transfer& transfer, std::string_view name) {
  ShowFileLine(transfer, name);
  if (transfer.RC == ReturnCode::kStopped) return false;
  transfer.IORC = static_cast<int>(transfer.RC);
  return Fail(transfer, ReturnCode::kRestoreFailed);
}

// No disk failed: the set lacks the part.
bool PartIsMissing(Transfer& transfer, std::string_view name) {
  transfer.LastFailure = {};
  transfer.RC = ReturnCode::kRestoreFailed;
  return GiveUpFile(transfer, name);
}

// A diskette that is not the last is changed in the middle of a file, and its set file names that
// file. One that names none ends the set of a backup that failed or was stopped.
bool EndsUnfinished(const Restore& restore) {
  const BackupSetFile& set_file = restore.SetFile;
  return !restore.Transfer.Source.Drive.empty() && !set_file.LastDiskette &&
         set_file.ContinuedName.empty();
}

// The backup stopped in the middle of this file, or after the files of this diskette.
bool BackupEndedHere(Transfer& transfer, std::string_view name = "") {
  transfer.RC = ReturnCode::kUnfinishedSet;
  if (!name.empty()) ShowFileLine(transfer, name);
  return false;
}

// Adds what this diskette has of the file to its copy.
bool CopyPart(Transfer& transfer, FileInHand& copy) {
  const bool opened = Attempt(transfer, ReturnCode::kCannotOpen, [&] {
    OpenSourceFile(transfer, copy);
    RequireSameDiskette(transfer);
    MeasureFile(copy);
  });
  if (!opened) return false;
  ShowCopying(transfer, copy);
  do {
    if (!ReadBlocks(transfer, copy, std::ssize(transfer.Buffer))) return false;
    if (!WriteBlocks(transfer, copy)) return false;
  } while (!copy.Blocks.empty());
  copy.Source = {};  // or the host would not let go of the diskette
  return true;
}

bool RestoreOneFile(Restore& restore, const std::string& name) {
  Transfer& transfer = restore.Transfer;
  const bool appending = name == restore.ContinuedFromName;
  const bool continues = name == restore.SetFile.ContinuedName;
  FileInHand copy = appending ? std::exchange(restore.Unfinished, {}) : FileInHand{.Name = name};
  if (appending && !copy.Destination.IsOpen()) return PartIsMissing(transfer, name);

  const bool done = (appending || CreateDestinationFile(transfer, copy)) &&
                    CopyPart(transfer, copy) && (continues || CloseDestinationFile(transfer, copy));
  ClearProgressRows(transfer.Frame);
  if (!done) return GiveUpFile(transfer, name);
  if (continues) {
    restore.Unfinished = std::move(copy);
  } else {
    ShowFileLine(transfer, name);
  }
  return true;
}

// Reading the set file once more shows that the listing is that of the diskette accepted.
bool ListDiskette(Transfer& transfer, std::vector<std::string>& names) {
  bool same_directory = false;
  const bool listed = Attempt(transfer, ReturnCode::kRestoreFailed, [&] {
    same_directory = CopiesOntoItself(transfer);
    names = ListSource(transfer);
    RequireSameDiskette(transfer);
  });
  if (same_directory) return Fail(transfer, ReturnCode::kSameDirectory);
  if (!listed) DiskErrorText(transfer);
  std::erase_if(names, SkipSystemFile);
  return listed;
}

bool RestoreDiskette(Restore& restore) {
  Transfer& transfer = restore.Transfer;
  std::vector<std::string> names;
  if (!ListDiskette(transfer, names)) return false;

  // The file that waits is taken first, so that no more than one is ever unfinished.
  if (restore.Unfinished.Destination.IsOpen()) {
    const auto rest = std::ranges::find(names, restore.ContinuedFromName);
    if (rest == names.end()) {
      return EndsUnfinished(restore) ? BackupEndedHere(transfer, restore.ContinuedFromName)
                                     : PartIsMissing(transfer, restore.ContinuedFromName);
    }
    std::rotate(names.begin(), rest, rest + 1);
  }
  for (const std::string& name : names) {
    if (!RestoreOneFile(restore, name)) return false;
  }
  const BackupSetFile& set_file = restore.SetFile;
  const bool whole = restore.Unfinished.Destination.IsOpen()
                         ? !set_file.LastDiskette
                         : !IsWanted(transfer, set_file.ContinuedName);
  return whole || PartIsMissing(transfer, set_file.ContinuedName);
}

}  // namespace

void RestoreFiles(Transfer& transfer) {
  if (!InitTransfer(transfer)) return;
  Restore restore{transfer};
  while (NextRestoreDiskette(restore)) {
    if (!RestoreDiskette(restore) || restore.SetFile.LastDiskette) return;
    if (EndsUnfinished(restore)) return (void)BackupEndedHere(transfer);
  }
  if (restore.Unfinished.Destination.IsOpen()) GiveUpFile(transfer, restore.Unfinished.Name);
}

}  // namespace zevro

#include "backup/backup_files.h"

#include <optional>

#include "backup/backup_diskettes.h"
#include "backup/dos_services.h"
#include "backup/file_copy.h"
#include "backup/run_screen.h"
#include "backup/set_file.h"

namespace zevro {
namespace {

// Disk work that is done only on the diskette accepted last.
bool AttemptOnDiskette(Transfer& transfer, ReturnCode failure, const std::function<void()>& work) {
  return Attempt(transfer, failure, [&] {
    RequireAcceptedDiskette(transfer, transfer.Destination.Drive);
    work();
  });
}

bool HasAcceptedDiskette(Transfer& transfer) {
  const std::string& drive = transfer.Destination.Drive;
  return CriticalErrorTrap([&] { RequireAcceptedDiskette(transfer, drive); }) == 0;
}

// The lock keeps other stations from writing, so that half of a write is never copied.
bool OpenLockedSource(Transfer& transfer, FileInHand& copy) {
  return Attempt(transfer, ReturnCode::kCannotOpen, [&] {
    OpenSourceFile(transfer, copy);
    copy.Source.Lock(LockKind::kShared);
    MeasureFile(copy);
  });
}

// The rest of a file that was written to meanwhile would not fit its beginning.
bool LockSourceAgain(Transfer& transfer, FileInHand& copy) {
  return Attempt(transfer, ReturnCode::kReadFailed, [&] {
    copy.Source.Lock(LockKind::kShared);
    if (copy.Source.Version() != copy.SourceVersion) {
      throw DiskError(DosError::kLockViolation, copy.Name);
    }
  });
}

// An old copy goes first, since the new one may need its room.
bool BeginOnDiskette(Transfer& transfer, FileInHand& copy) {
  transfer.Path = transfer.Destination.Path(copy.Name);
  const bool cleared = HasAcceptedDiskette(transfer) && DeleteOldCopy(transfer, copy.Name) == 0;
  if (!cleared) return Fail(transfer, ReturnCode::kCannotCreate);
  return CreateDestinationFile(transfer, copy);
}

// A restore must not find old copies of the files after the one in hand on this diskette.
bool DeleteCopiesAfterCurrent(Backup& backup) {
  for (std::size_t index = backup.Current + 1; index < backup.Files.size(); ++index) {
    if (DeleteOldCopy(backup.Transfer, backup.Files[index]) != 0) return false;
  }
  return true;
}

// The files still to come go onto other diskettes. A fixed disk has no successor, and keeps what
// it has.
bool DeleteCopiesToCome(Backup& backup) {
  return !DestinationIsDiskette(backup.Transfer) || DeleteCopiesAfterCurrent(backup) ||
         Fail(backup.Transfer, ReturnCode::kCannotSplit);
}

// The set file names the file before its beginning appears, which thus never passes for the whole.
bool CloseFullDiskette(Backup& backup, FileInHand& copy) {
  Transfer& transfer = backup.Transfer;
  return AttemptOnDiskette(transfer, ReturnCode::kCannotSplit,
                           [&] { AppendContinuedName(transfer, copy.Name); }) &&
         CloseDestinationFile(transfer, copy) && DeleteCopiesToCome(backup) &&
         WriteDisketteLabel(transfer);
}

bool SplitFile(Backup& backup, FileInHand& copy) {
  Transfer& transfer = backup.Transfer;
  ClearProgressRows(transfer.Frame);
  if (!CloseFullDiskette(backup, copy)) return false;
  copy.Source.Unlock();  // the other stations must not wait for this operator
  if (!DisketteCycle(backup) || !LockSourceAgain(transfer, copy)) return false;
  ShowCopying(transfer, copy);
  return CreateDestinationFile(transfer, copy);
}

bool CopyBlocks(Backup& backup, FileInHand& copy) {
  Transfer& transfer = backup.Transfer;
  do {
    const std::int64_t room = backup.FreeBytes - kFreeSpaceThreshold;
    if (!ReadBlocks(transfer, copy, room)) return false;
    if (std::ssize(copy.Blocks) > room && !SplitFile(backup, copy)) return false;
    if (!WriteBlocks(transfer, copy)) return false;
    backup.FreeBytes -= std::ssize(copy.Blocks);
  } while (!copy.Blocks.empty());
  return true;
}

bool CopyOneFile(Backup& backup) {
  Transfer& transfer = backup.Transfer;
  FileInHand copy{.Name = backup.Files[backup.Current]};
  if (!OpenLockedSource(transfer, copy) || !BeginOnDiskette(transfer, copy)) return false;
  ShowCopying(transfer, copy);
  DestinationFreeSpace(backup);
  if (CopyBlocks(backup, copy) && CloseDestinationFile(transfer, copy)) return true;

  // Should a part stay all the same, the set file tells a restore that it is not the whole.
  if (HasAcceptedDiskette(transfer)) DeleteOldCopy(transfer, copy.Name);
  return false;
}

void CopyFiles(Backup& backup) {
  Transfer& transfer = backup.Transfer;
  for (; backup.Current < backup.Files.size(); ++backup.Current) {
    const bool copied = CopyOneFile(backup);
    ClearProgressRows(transfer.Frame);
    ShowFileLine(transfer, transfer.Path);
    if (!copied) return;
  }
}

bool MarkLastDiskette(Transfer& transfer) {
  return AttemptOnDiskette(transfer, ReturnCode::kCannotMark,
                           [&] { WriteSetFile(transfer, /*last_diskette=*/true); });
}

// Leaves the diskette in the drive unmarked and naming no file that goes on. A diskette is changed
// only in the middle of a file, so every one but the last names one, and a restore knows this one
// for the end of a backup that did not finish. A part of a file that was to go on would then pass
// for the whole, so it is deleted first.
bool LeaveUnfinished(Backup& backup) {
  Transfer& transfer = backup.Transfer;
  const std::string& drive = transfer.Destination.Drive;
  std::optional<BackupSetFile> set_file;
  if (!AttemptOnDiskette(transfer, ReturnCode::kCannotMark,
                         [&] { set_file = ReadSetFile(transfer.Drives, drive); })) {
    return false;
  }
  if (!set_file || !DeleteCopiesAfterCurrent(backup)) return false;
  if (set_file->ContinuedName.empty()) return true;
  return DeleteOldCopy(transfer, set_file->ContinuedName) == 0 &&
         AttemptOnDiskette(transfer, ReturnCode::kCannotMark, [&] {
           CreateSetFile(transfer);
           WriteSetFile(transfer, /*last_diskette=*/false);
         });
}

// What has been copied can be restored also after a stop or a failure, but only a backup that has
// copied every file marks its last diskette.
void CloseSet(Backup& backup) {
  Transfer& transfer = backup.Transfer;
  if (transfer.RC == ReturnCode::kDone) {
    if (MarkLastDiskette(transfer)) WriteDisketteLabel(transfer);
    return;
  }
  const ReturnCode outcome = transfer.RC;
  const int result = transfer.IORC;
  // Whoever stops at a prompt may well have taken the diskette out.
  if (HasAcceptedDiskette(transfer) && LeaveUnfinished(backup)) WriteDisketteLabel(transfer);

  transfer.RC = outcome;
  transfer.IORC = result;
  const bool by_diskette =
      outcome == ReturnCode::kCannotMark || outcome == ReturnCode::kSameDirectory ||
      outcome == ReturnCode::kIntoDataPath || outcome == ReturnCode::kIntoSuiteFolders;
  if (outcome != ReturnCode::kStopped && !by_diskette) transfer.RC = ReturnCode::kBackupFailed;
}

// A source that matches only directories must not cost the diskettes their earlier backup.
bool ListFilesToCopy(Backup& backup) {
  backup.Files = ListSource(backup.Transfer);
  return !backup.Files.empty() || Fail(backup.Transfer, ReturnCode::kNothingFound);
}

}  // namespace

void BackupFiles(Transfer& transfer) {
  if (!InitTransfer(transfer)) return;
  if (transfer.DisketteMode && !DestinationIsDiskette(transfer)) {
    transfer.RC = ReturnCode::kInvalidDrive;
    return;
  }
  const DateTime now = transfer.Frame.Station.Clock.Now();
  transfer.BackupSetId = DateText(now) + " " + TimeText(now);

  Backup backup{transfer};
  if (!ListFilesToCopy(backup) || !DisketteCycle(backup)) return;
  CopyFiles(backup);
  CloseSet(backup);
}

}  // namespace zevro

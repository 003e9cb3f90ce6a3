#include "backup/backup_diskettes.h"

#include <algorithm>

#include "backup/dos_services.h"
#include "backup/error_messages.h"
#include "backup/run_screen.h"
#include "backup/set_file.h"
#include "base/error.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

constexpr int kInCurrentSet = 91;  // beside the disk results
constexpr int kNoSpace = ResultOf(DosError::kDiskFull);

char DestinationLetter(const Transfer& transfer) { return transfer.Destination.Drive.front(); }

// Besides the file in hand, those that went onto earlier diskettes: a restore would put an old
// copy that it finds here over the new one.
int DeleteOldCopies(Backup& backup) {
  for (std::size_t index = 0; index <= backup.Current && index < backup.Files.size(); ++index) {
    const int result = DeleteOldCopy(backup.Transfer, backup.Files[index]);
    // A refusal for the file in hand is reported when that is created.
    if (index < backup.Current ? result != 0 : IsCritical(result)) return result;
  }
  return 0;
}

// The label goes too, so that the diskette cannot pass for another one before it has its own.
void EraseDiskette(Transfer& transfer) {
  Drives& drives = transfer.Drives;
  drives.SetVolumeLabel(DestinationLetter(transfer), "");
  for (const DirectoryEntry& entry : drives.Find(transfer.Destination.Path("*.*"), 0)) {
    if ((entry.Attributes & attribute::kReadOnly) != 0) continue;
    drives.Delete(transfer.Destination.Path(entry.Name));
  }
}

int PrepareDestination(Transfer& transfer) {
  MakeOneDirectory(transfer, transfer.Destination.Path());
  if (!transfer.DisketteMode) return 0;
  FrameState& frame = transfer.Frame;
  ShowMessage(frame, kHelpRow, "Erasing existing files on " + transfer.Request.Destination);
  frame.Screen.Show();
  const int result = CriticalErrorTrap([&] { EraseDiskette(transfer); });
  BlankRow(frame, kHelpRow, 1, kScreenColumns);
  return result == ResultOf(DosError::kPathNotFound) ? 0 : result;
}

// The set file is filled in only when the old files are gone: until then the diskette belongs to
// neither backup, and it may have no room.
int MakeDisketteReady(Backup& backup) {
  Transfer& transfer = backup.Transfer;
  if (const int result = DeleteOldCopies(backup)) return result;
  if (const int result = PrepareDestination(transfer)) return result;
  return CriticalErrorTrap([&] { WriteSetFile(transfer, /*last_diskette=*/false); });
}

// The destination may neither be, hold nor lie inside the program folder or the data path. The
// station's own folder and a shared drive's may well hold the folders of diskettes, so there only
// one that is or holds them is refused.
bool ReachesSuiteFolders(Transfer& transfer) {
  Drives& drives = transfer.Drives;
  const std::string destination = transfer.Destination.Path();
  const std::string& data_path = transfer.Frame.Common.DataPath;
  for (const std::string_view folder : {std::string_view("."), std::string_view(data_path)}) {
    if (!folder.empty() && drives.NestingOf(destination, folder) != Nesting::kApart) return true;
  }
  const Settings& settings = transfer.Frame.Station.Settings;
  if (Holds(drives.NestingToHost(destination, settings.Folder))) return true;
  return std::ranges::any_of(settings.Drives, [&](const auto& drive) {
    return !drive.second.Volume.empty() &&
           Holds(drives.NestingOf(destination, std::string{drive.first, ':', '\\'}));
  });
}

// A backup deletes and replaces what it finds, so it must reach neither its source nor the suite's
// own folders, by whatever name or drive.
ReturnCode CheckDestination(Transfer& transfer) {
  if (CopiesOntoItself(transfer)) return ReturnCode::kSameDirectory;
  const bool is_data_path =
      transfer.Drives.IsSameDirectory(transfer.Destination.Path(), transfer.Frame.Common.DataPath);
  if (is_data_path) return ReturnCode::kIntoDataPath;
  return ReachesSuiteFolders(transfer) ? ReturnCode::kIntoSuiteFolders : ReturnCode::kDone;
}

// Returns 0 when the diskette in the drive is accepted, and otherwise why not. Sets RC when no
// other diskette would do better.
int TryDiskette(Backup& backup) {
  Transfer& transfer = backup.Transfer;
  const std::string& drive = transfer.Destination.Drive;
  bool in_set = false;
  decltype(transfer.AcceptedMedium) medium;
  int result = CriticalErrorTrap([&] {
    medium = transfer.Drives.MediumIn(drive.front());
    transfer.RC = CheckDestination(transfer);
    in_set = transfer.DiskNumber > 0 && IsOfCurrentSet(transfer, drive);
    if (!in_set && transfer.RC == ReturnCode::kDone) CreateSetFile(transfer);
  });
  if (result == ResultOf(DosError::kInvalidDrive)) transfer.RC = ReturnCode::kInvalidDrive;
  if (result != 0 || transfer.RC != ReturnCode::kDone) return result;
  if (in_set) return kInCurrentSet;

  result = MakeDisketteReady(backup);
  if (result == 0) {
    result = DestinationFreeSpace(backup);
    if (result != 0) transfer.RC = ReturnCode::kInvalidDrive;
  }
  if (result == 0 && backup.FreeBytes < kFreeSpaceThreshold) result = kNoSpace;

  if (result == 0) {
    transfer.AcceptedMedium = medium;
  } else {
    // So that it can be offered again, and is never taken for a part of the set.
    SafeDeleteFile(transfer.Drives, SetFilePath(drive));
  }
  return result;
}

void ReportRefusal(Transfer& transfer) {
  const auto show = [&](std::string_view text) {
    ShowProblem(transfer.Frame, transfer.Frame.ErrorColour, text);
  };
  switch (transfer.IORC) {
    case kInCurrentSet:
      return show("This diskette is part of current set.  Use another diskette.  Press <Enter>.");
    case kWriteProtectedResult:
      return show("Remove WRITE PROTECT tab from disk, then press <Enter>.");
    case kNoSpace: return show("Not enough blank disk space on this floppy.  Press <Esc>.");
    default: return DiskErrorText(transfer);
  }
}

}  // namespace

bool DisketteCycle(Backup& backup) {
  Transfer& transfer = backup.Transfer;
  while (PromptForDiskette(transfer)) {
    transfer.IORC = TryDiskette(backup);
    if (transfer.RC != ReturnCode::kDone) return false;
    if (transfer.IORC == 0) {
      ++transfer.DiskNumber;
      return true;
    }
    ReportRefusal(transfer);
  }
  return false;
}

bool DestinationIsDiskette(const Transfer& transfer) {
  const DriveSettings* drive = transfer.Drives.SettingsOf(DestinationLetter(transfer));
  return !DriveText(transfer.Request.Destination).empty() && drive != nullptr && drive->Diskette;
}

int DeleteOldCopy(Transfer& transfer, std::string_view name) {
  const int result = SafeDeleteFile(transfer.Drives, transfer.Destination.Path(name));
  const bool missing =
      result == ResultOf(DosError::kFileNotFound) || result == ResultOf(DosError::kPathNotFound);
  return missing ? 0 : result;
}

int DestinationFreeSpace(Backup& backup) {
  Transfer& transfer = backup.Transfer;
  return CriticalErrorTrap(
      [&] { backup.FreeBytes = transfer.Drives.Space(DestinationLetter(transfer)).FreeBytes; });
}

bool WriteDisketteLabel(Transfer& transfer) {
  if (!transfer.DisketteMode) return true;
  const std::string label = std::string(kLabelPrefix) + std::to_string(transfer.DiskNumber);
  transfer.IORC = SetVolumeLabel(transfer.Drives, label, DestinationLetter(transfer));
  if (transfer.IORC == kLabelTooLongResult) {
    Raise(ErrorNumber::kCannotContinue, "The backup needs more diskettes than can be numbered.");
  }
  return transfer.IORC == 0 || Fail(transfer, ReturnCode::kCannotMark);
}

}  // namespace zevro

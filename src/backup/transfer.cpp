/*
 * Prepares a run and holds the helpers that both directions share. InitTransfer splits the two
 * specifications into drive, directory and pattern, takes the buffer and refuses a copy onto
 * itself. Failures end up in RC through Fail, and Attempt also keeps the disk's own error in IORC
 * and LastFailure.
 */
#include "backup/transfer.h"

#include <algorithm>

#include "backup/dos_services.h"
#include "backup/set_file.h"
#include "base/text.h"
#include "station/directory_search.h"
#include "station/memory.h"

namespace zevro {
namespace {

constexpr std::int64_t kBlockSize = 10240;
constexpr std::int64_t kSmallestBlock = 128;
constexpr std::int64_t kMemoryToSpare = 1024;
constexpr std::int64_t kBlocksInBuffer = 25;

// Between the drive and the name.
std::string DirectoryPart(std::string_view specification) {
  specification.remove_prefix(DriveText(specification).size());
  // Without a backslash rfind gives npos, and adding 1 wraps it to 0, so the directory is empty.
  return std::string(specification.substr(0, specification.rfind('\\') + 1));
}

TransferSide SideOf(std::string_view specification) {
  return {.Drive = Upcase(DriveText(specification)), .Directory = DirectoryPart(specification)};
}

bool TakeBuffer(Transfer& transfer) {
  const std::int64_t room = MemoryAvailable() - kMemoryToSpare;
  if (room < kSmallestBlock) return false;
  const std::int64_t block = std::min(kBlockSize, room);
  transfer.CopyBufferSize = static_cast<int>(block);
  // Whole blocks only: room for 30000 bytes gives 2 blocks of 10240, and room for 5000 gives a
  // single block of 5000.
  transfer.Buffer.resize(block * std::min(kBlocksInBuffer, room / block));
  return true;
}

}  // namespace

bool InitTransfer(Transfer& transfer) {
  const BackupRequest& request = transfer.Request;
  transfer.DisketteMode = !request.Restore && request.Floppy;
  transfer.Source = SideOf(request.Source);
  // Cuts off as many characters as drive and directory take up, leaving the pattern for the names.
  transfer.SourcePattern =
      Upcase(WithAnyExtension(request.Source)).substr(transfer.Source.Path().size());
  transfer.Destination = SideOf(request.Destination);
  // Only the destination is completed. A source drive left empty tells the restore that there are
  // no diskettes to check.
  if (transfer.Destination.Drive.empty()) {
    transfer.Destination.Drive = {transfer.Drives.CurrentDrive(), ':'};
  }
  if (request.Source.empty() || !TakeBuffer(transfer)) {
    return Fail(transfer, ReturnCode::kBadRequest);
  }
  // The drive may still be empty. The question is asked again of every diskette.
  bool same = false;
  CriticalErrorTrap([&] { same = CopiesOntoItself(transfer); });
  return !same || Fail(transfer, ReturnCode::kSameDirectory);
}

std::string DriveText(std::string_view specification) {
  return specification.find(':') == 1 ? std::string(specification.substr(0, 2)) : "";
}

bool Fail(Transfer& transfer, ReturnCode code) {
  transfer.RC = code;
  return false;
}

// RC is touched only on failure, whereas IORC and LastFailure are renewed by every call.
bool Attempt(Transfer& transfer, ReturnCode failure, const std::function<void()>& work) {
  DiskFailure& failed = transfer.LastFailure;
  failed.Text.clear();
  transfer.IORC = failed.Result = CriticalErrorTrap(work, &failed.Text);
  return transfer.IORC == 0 || Fail(transfer, failure);
}

bool CopiesOntoItself(Transfer& transfer) {
  Drives& drives = transfer.Drives;
  const std::string source = transfer.Source.Path();
  const std::string destination = transfer.Destination.Path();
  // The names settle it without a disk, unless one of them is no name at all.
  bool same = false;
  CriticalErrorTrap([&] { same = drives.FullName(source) == drives.FullName(destination); });
  // This stands outside the trap, so a disk error in it reaches the caller; InitTransfer and
  // ListDiskette both call from within one.
  return same || drives.IsSameDirectory(source, destination);
}

std::vector<std::string> ListSource(Transfer& transfer) {
  // "\DATA\JOB.DAT\." would find a file outside the directory that is taken for the source.
  if (transfer.SourcePattern.find_first_not_of('.') == std::string::npos) return {};

  std::vector<std::string> names = FindFiles(transfer.Drives, transfer.Request.Source);
  std::erase(names, kSetFileName);
  return names;
}

void MakeOneDirectory(Transfer& transfer, std::string_view directory) {
  // The result is dropped, so a directory that already exists does not stop the run.
  CriticalErrorTrap([&] { transfer.Drives.MakeDirectory(directory); });
}

}  // namespace zevro

/*
 * Reads, checks and writes the small file that marks a diskette as one of a set. ReadSetFile takes
 * an unreadable form as no set file, while disk errors travel on as exceptions, so callers need a
 * trap. The writers work in a fixed order: create, write the id and mark, then append a name if a
 * file is split.
 */
#include "backup/set_file.h"

#include <algorithm>

#include "base/text.h"
#include "station/dos_name.h"

namespace zevro {
namespace {

// A 9 stands for any digit; the other characters must match exactly, and so must the length.
constexpr std::string_view kIdShape = "99-99-9999 99:99:99";
constexpr char kMoreToCome = '\0';
constexpr char kLastOfSet = '\xFF';
constexpr std::size_t kLongestSetFile = 128;

bool IsSetId(std::string_view text) {
  return std::ranges::equal(text, kIdShape, [](char character, char shape) {
    return shape == '9' ? IsDigit(character) : character == shape;
  });
}

File OpenSetFile(Transfer& transfer, OpenMode mode) {
  return transfer.Drives.Open(SetFilePath(transfer.Destination.Drive), mode);
}

}  // namespace

std::string SetFilePath(std::string_view drive) {
  return std::string(drive).append("\\").append(kSetFileName);
}

std::optional<BackupSetFile> ReadSetFile(Drives& drives, std::string_view drive) {
  const File file = drives.Open(SetFilePath(drive), OpenMode::kRead);
  std::string bytes(kLongestSetFile, '\0');
  // The id's 19 bytes and the mark make 20 the least that will do, so the empty file left by
  // CreateSetFile is rejected.
  if (file.ReadAt(0, bytes) <= kIdShape.size()) return std::nullopt;

  const std::string id = bytes.substr(0, kIdShape.size());
  const char mark = bytes[id.size()];
  const std::string rest = bytes.substr(id.size() + 1);
  // The buffer was filled with zeros, so a name that ends with the file still ends at a zero.
  const std::string name = Upcase(rest.substr(0, rest.find('\0')));
  if (!IsSetId(id) || (mark != kMoreToCome && mark != kLastOfSet)) return std::nullopt;
  if (!rest.starts_with('\0') && !IsDosName(name)) return std::nullopt;
  return BackupSetFile{id, mark == kLastOfSet, name, file.Version()};
}

bool IsOfCurrentSet(Transfer& transfer, std::string_view drive) {
  try {
    const std::optional<BackupSetFile> set_file = ReadSetFile(transfer.Drives, drive);
    // A damaged set file counts as a "no" here, just like another set's id.
    return set_file && set_file->BackupSetId == transfer.BackupSetId;
  } catch (const DiskError& error) {
    // A wrong "no" would have a diskette of this run erased.
    if (error.Code() != DosError::kFileNotFound) throw;
    return false;
  }
}

// Both are asked, since some hosts cannot tell one medium from the next in the same drive.
void RequireAcceptedDiskette(Transfer& transfer, std::string_view drive) {
  if (transfer.Drives.MediumIn(drive.front()) != transfer.AcceptedMedium ||
      !IsOfCurrentSet(transfer, drive)) {
    throw DiskError(CriticalError::kDriveNotReady, std::string(drive));
  }
}

void CreateSetFile(Transfer& transfer) {
  OpenSetFile(transfer, OpenMode::kCreate).Close();
  transfer.Drives.SetAttributes(SetFilePath(transfer.Destination.Drive), attribute::kHidden);
}

void WriteSetFile(Transfer& transfer, bool last_diskette) {
  File file = OpenSetFile(transfer, OpenMode::kReadWrite);
  // Fills the first 20 bytes. AppendContinuedName must come later, or the name would not start
  // right behind the mark.
  file.WriteAt(0, transfer.BackupSetId + (last_diskette ? kLastOfSet : kMoreToCome));
  file.Close();
}

void AppendContinuedName(Transfer& transfer, std::string_view name) {
  File file = OpenSetFile(transfer, OpenMode::kReadWrite);
  file.Append(name);
  file.Close();
}

}  // namespace zevro

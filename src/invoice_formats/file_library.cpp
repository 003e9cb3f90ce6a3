/*
 * Copies and appends files for the format loader, and wraps single drive calls so that a DiskError
 * comes back as a status. A copy first probes target and source, then moves the bytes in chunks
 * into a replacement file, and last carries over the date. The replacement is handed to the caller
 * uncommitted, so giving it up leaves the installed file alone.
 */
#include "invoice_formats/file_library.h"

#include <algorithm>

#include "base/text.h"
#include "records/file_exists.h"

namespace zevro {
namespace {

constexpr std::int64_t kChunkSize = 12288;
constexpr int kDriveLetters = 26;

// A target that is merely missing falls to the default case and passes, since the copy will create
// it.
DosError CheckTarget(Drives& drives, const std::string& target) {
  switch (const DosError probe = FileExists(drives, target)) {
    case DosError::kNone: {
      int attributes = 0;
      const DosError status = FileAttributes(drives, target, GetOrSet::kGet, attributes);
      // When the attributes cannot be read they are still 0, so the status of the call is what
      // comes back.
      return (attributes & attribute::kReadOnly) != 0 ? DosError::kAccessDenied : status;
    }
    case DosError::kPathNotFound:
    case DosError::kTooManyOpenFiles:
    case DosError::kAccessDenied: return probe;
    default: return DosError::kNone;
  }
}

// A date that cannot be kept is no reason to give up a good copy.
void KeepDate(File& source, File& target) {
  FileStamp stamp;
  if (HandleDateTime(source, GetOrSet::kGet, stamp)) HandleDateTime(target, GetOrSet::kSet, stamp);
}

}  // namespace

FileCopy CopyFileKeepDate(Station& station, const std::string& source, const std::string& target,
                          OnEscape on_escape) {
  Drives& drives = station.Drives;
  DosError refusal = CheckTarget(drives, target);
  if (refusal == DosError::kNone) refusal = FileExists(drives, source);
  if (refusal != DosError::kNone) return {.Status = static_cast<int>(refusal)};

  File original = drives.Open(source, OpenMode::kRead);
  const std::int64_t size = original.Size();
  FileCopy copy{.Remaining = size, .Replacement = drives.OpenReplacement(target)};
  // A source of 30000 bytes goes in chunks of 12288, 12288 and 5424. An empty source passes
  // through once with an empty chunk, and the keyboard is still polled.
  do {
    const std::int64_t offset = size - copy.Remaining;
    std::string chunk(std::min(copy.Remaining, kChunkSize), '\0');
    // Fewer bytes than the size promised would leave zeros at the end of the chunk, so the copy is
    // given up.
    if (original.ReadAt(offset, chunk) < chunk.size()) {
      throw DiskError(CriticalError::kReadFault, source);
    }
    copy.Replacement.WriteAt(offset, chunk);
    copy.Remaining -= Length(chunk);
    if (station.Keyboard.Poll() == Key::kEscape) copy.EscapePressed = true;
    if (copy.EscapePressed && on_escape == OnEscape::kStop) copy.Status = kCopyStopped;
  } while (copy.Remaining > 0 && copy.Status == kCopyDone);
  // The date comes after the last write, because writing gives a file a new one.
  KeepDate(original, copy.Replacement);
  return copy;
}

void AppendFile(Drives& drives, std::string_view target, std::string_view source) {
  // The source is read whole before the target is opened, so an unreadable source does not create
  // a target.
  const std::string bytes = drives.Open(source, OpenMode::kRead).ReadAll();
  File file = drives.Open(target, OpenMode::kOpenOrCreate);
  file.Append(bytes);
  file.Close();
}

bool HandleDateTime(File& file, GetOrSet mode, FileStamp& stamp) try {
  if (mode == GetOrSet::kGet) {
    stamp = file.Stamp();
  } else {
    file.SetStamp(stamp);
  }
  return true;
} catch (const DiskError&) {
  return false;
}

DosError DeleteFile(Drives& drives, std::string_view name) try {
  drives.Delete(name);
  return DosError::kNone;
} catch (const DiskError& error) {
  return error.Code();
}

DosError FileAttributes(Drives& drives, std::string_view name, GetOrSet mode, int& attributes) try {
  if (mode == GetOrSet::kGet) {
    attributes = drives.Attributes(name);
  } else {
    drives.SetAttributes(name, attributes);
  }
  return DosError::kNone;
} catch (const DiskError& error) {
  return error.Code();
}

std::optional<std::string> GetCurrentDirectory(const Drives& drives, int drive) {
  if (drive < 0 || drive > kDriveLetters) return std::nullopt;
  // Drive 3 gives 'A' + 2, which is C.
  const char letter = drive == 0 ? drives.CurrentDrive() : CharacterOf('A' + drive - 1);
  if (drives.SettingsOf(letter) == nullptr) return std::nullopt;
  return drives.CurrentDirectory(letter).substr(1);
}

}  // namespace zevro

// The format loader's file routines: a copy that keeps the date, an append, and four small calls
// that answer with a status where the drives would raise an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "station/station.h"

namespace zevro {

enum class OnEscape { kGoOn, kStop };

inline constexpr int kCopyDone = 0;
inline constexpr int kCopyStopped = -99;

struct FileCopy {
  int Status = kCopyDone;      // or kCopyStopped, or the DOS code of why the copy could not begin
  bool EscapePressed = false;  // also when it was not allowed to stop the copy
  std::int64_t Remaining = 0;  // the bytes that were not copied
  File Replacement;            // what was copied, with the source's date and time
};

// The target stays as it is until the caller commits the replacement (Drives::Commit). A read-only
// target gives status 5. One waiting key is taken after each chunk. A failure to open, read or
// write is raised.
FileCopy CopyFileKeepDate(Station& station, const std::string& source, const std::string& target,
                          OnEscape on_escape);

// Adds all of the source to the target, or nothing and raises. A missing target is created.
void AppendFile(Drives& drives, std::string_view target, std::string_view source);

// The small calls. None of them raises an error.

enum class GetOrSet { kGet, kSet };

// False when it failed.
bool HandleDateTime(File& file, GetOrSet mode, FileStamp& stamp);

DosError DeleteFile(Drives& drives, std::string_view name);
DosError FileAttributes(Drives& drives, std::string_view name, GetOrSet mode, int& attributes);

// Drive 0 is the current one, 1 is A:, and so on. The directory comes without its drive and its
// leading backslash; nothing when there is no such drive.
std::optional<std::string> GetCurrentDirectory(const Drives& drives, int drive);

}  // namespace zevro

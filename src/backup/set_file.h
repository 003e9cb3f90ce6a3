// What ties the diskettes of one backup together: the set file and the label.
//
// The set file, hidden in the root of each diskette, holds
//
//   mm-dd-yyyy hh:mm:ss   when the backup began; the same throughout the set
//   one byte              255 on the last diskette, otherwise 0
//   a file's name         only when the rest of that file is on the next diskette
//
// The label is a fixed prefix and the diskette's number. Every failure here is a DiskError.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backup/transfer.h"

namespace zevro {

inline constexpr std::string_view kSetFileName = "ZORLIX.ID";
inline constexpr std::string_view kLabelPrefix = "\xFAOKT\xCE\xFA";

struct BackupSetFile {
  std::string BackupSetId;
  bool LastDiskette = false;
  std::string ContinuedName;  // empty, or a bare 8.3 name in upper case
  FileVersion Version;        // tells this diskette from the others of its set
};

// The drive is given as "A:".
std::string SetFilePath(std::string_view drive);

// Nothing when the file is damaged, or was never a set file.
std::optional<BackupSetFile> ReadSetFile(Drives& drives, std::string_view drive);

// Whether the drive holds any diskette of this run's set.
bool IsOfCurrentSet(Transfer& transfer, std::string_view drive);

// Fails as an empty drive does, unless the drive still holds the diskette that was accepted last.
void RequireAcceptedDiskette(Transfer& transfer, std::string_view drive);

// These write on the destination drive. The set file is created empty, which no restore accepts.
void CreateSetFile(Transfer& transfer);
void WriteSetFile(Transfer& transfer, bool last_diskette);
void AppendContinuedName(Transfer& transfer, std::string_view name);

}  // namespace zevro

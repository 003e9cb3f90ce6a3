// The diskettes of a backup: asking for one, making it ready, and labelling it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backup/transfer.h"

namespace zevro {

// The bytes that stay free on a diskette.
inline constexpr std::int64_t kFreeSpaceThreshold = 4096;

struct Backup {
  zevro::Transfer& Transfer;
  std::vector<std::string> Files;
  std::size_t Current = 0;     // the files before this one have been copied
  std::int64_t FreeBytes = 0;  // measured for each diskette and each file, and counted down
};

// Asks until a diskette is accepted, which then has its set file and room to spare.
bool DisketteCycle(Backup& backup);

// Whether the destination names a drive, and one whose medium can be changed.
bool DestinationIsDiskette(const Transfer& transfer);

// These two return a disk result. It is no failure that there is nothing to delete, and FreeBytes
// stays as it is when the drive does not answer.
int DeleteOldCopy(Transfer& transfer, std::string_view name);
int DestinationFreeSpace(Backup& backup);

// Does nothing outside DisketteMode.
bool WriteDisketteLabel(Transfer& transfer);

}  // namespace zevro

// Which files of the suite hold employee codes, and where in their records.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame_state.h"

namespace zevro {

struct TableEntry {
  // ".NAME" is a plain file without an index. "NAME*64" gives the record length, which otherwise
  // comes from ZEIDX. A "?" stands for any characters.
  std::string Name;
  std::vector<int> Positions;  // of the codes, counted from 1
};

std::vector<TableEntry> ConversionTable();

// An entry with its name taken apart.
struct ConversionRow {
  std::string Name;
  bool Indexed = true;
  int OwnRecordLength = 0;
  std::vector<int> Positions;
};

// Raises error 91 for more than 100 rows, and 92 for a row without a position.
std::vector<ConversionRow> ReadConversionTable(std::span<const TableEntry> table);

// The names of the files in the data path that match a name with wildcards.
std::vector<std::string> MatchingFiles(FrameState& frame, const std::string& pattern);

// The row's data files that exist, with their extension. One that cannot be read is among them.
std::vector<std::string> DataFilesOf(FrameState& frame, const ConversionRow& row);

// Ignores a failure: the record manager sees for itself that an index is out of date.
void DeleteIndexFile(FrameState& frame, const ConversionRow& row);

// Writes a file of the data path anew, in one step. On return it is on the disk.
void ReplaceDataFile(FrameState& frame, const std::string& name, std::string_view bytes);

}  // namespace zevro

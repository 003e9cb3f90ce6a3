// Converting the files of the table: first a survey, which changes nothing and meets every
// hindrance that can be foreseen, and then the work.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "utilities/conversion_progress.h"
#include "utilities/conversion_table.h"

namespace zevro {

struct PlannedFile {
  std::string Name;
  std::int64_t Records = 0;
  bool Changes = false;  // it has old codes, and no earlier run has converted it
};

struct PlannedRow {
  ConversionRow Row;
  int RecordLength = 0;
  std::vector<PlannedFile> Files;
};

struct ConversionPlan {
  std::vector<PlannedRow> Rows;
  ConversionProgress Progress;  // begins with the files that an earlier run has converted
};

// Takes the record lengths from the open ZEIDX; a row without one raises error 99. So does an
// earlier run that cannot be taken up, and a file that cannot be read or written raises its error.
ConversionPlan PlanConversion(KeyedFile& definitions, const std::vector<ConversionRow>& rows,
                              const ConversionPairs& pairs);

// Deletes the indexes and converts the files, which are on the disk when this returns.
void ConvertTableFiles(FrameState& frame, ConversionPlan& plan);

}  // namespace zevro

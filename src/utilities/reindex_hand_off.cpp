#include "utilities/reindex_hand_off.h"

#include <algorithm>

#include "base/text.h"
#include "frame/program_names.h"
#include "records/unfinished_conversion.h"

namespace zevro {
namespace {

constexpr int kBatchSize = 30;
constexpr int kEveryRowDone = 255;

// The marker goes on with the number of rows and the next row, counted from 1, a character each.
std::string MarkerPrefix() { return program_name::kEmployeeConversion + std::string("\x01"); }

// VNQREIDX knows a file only by its plain name and its definition in ZEIDX.
bool IsHandedOver(FrameState& frame, const ConversionRow& row) {
  return row.Indexed && row.OwnRecordLength <= 0 && !Contains(row.Name, "?") &&
         !DataFilesOf(frame, row).empty();
}

// Moves the marker on behind the batch, and answers whether that has any file. The batch is on the
// disk before the files of a finished conversion go, so that it is never without a trace.
bool WriteBatch(FrameState& frame, const std::vector<ConversionRow>& rows) {
  CommonBlock& common = frame.Common;
  int next = CodeOf(common.ReindexMarker.back());
  std::string lines;
  int written = 0;
  while (written < kBatchSize && next <= std::ssize(rows)) {
    const ConversionRow& row = rows[next++ - 1];
    if (!IsHandedOver(frame, row)) continue;
    lines += row.Name + "\r\n";
    ++written;
  }
  common.ReindexMarker.back() = CharacterOf(written == kBatchSize ? next : kEveryRowDone);
  if (written == 0) return false;

  common.ReindexControlName = kConversionBatchFile;
  ReplaceDataFile(frame, common.ReindexControlName, lines);
  return true;
}

}  // namespace

void BeginHandOff(CommonBlock& common, const std::vector<ConversionRow>& rows) {
  common.ReindexMarker =
      MarkerPrefix() + CharacterOf(static_cast<int>(rows.size())) + CharacterOf(1);
}

bool IsHandingOff(const CommonBlock& common) {
  return common.ReindexMarker.starts_with(MarkerPrefix());
}

bool ReindexHandOff(FrameState& frame, const std::vector<ConversionRow>& rows) {
  CommonBlock& common = frame.Common;
  if (CodeOf(common.ReindexMarker.back()) == kEveryRowDone || !WriteBatch(frame, rows)) {
    common.ReindexMarker.clear();
    EndHandOff(frame, rows);
    return false;
  }
  common.NextProgram = program_name::kEmployeeConversion;
  common.ExitMode = exit_mode::kAutomatic;
  return true;
}

void EndHandOff(FrameState& frame, const std::vector<ConversionRow>& rows) {
  const std::string path = frame.Common.DataPath + kConversionBatchFile;
  if (!LacksAnIndex(frame, rows) && frame.Station.Drives.Exists(path)) {
    frame.Station.Drives.Delete(path);
  }
}

bool LacksAnIndex(FrameState& frame, const std::vector<ConversionRow>& rows) {
  return std::ranges::any_of(rows, [&](const ConversionRow& row) {
    return IsHandedOver(frame, row) &&
           !frame.Station.Drives.Exists(frame.Common.DataPath + row.Name + ".IDX");
  });
}

}  // namespace zevro

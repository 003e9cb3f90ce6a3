/*
 * Mends a data file by comparing the record on the disk with the old and new bytes of the logged
 * change. Recover checks that the log belongs to these files, Repair decides whether the write was
 * torn, and PutBack restores the old bytes for both Repair and Undo.
 */
#include "record_manager/recovery.h"

#include <algorithm>

#include "base/text.h"

namespace zevro {
namespace {

std::int64_t OffsetOf(const Change& change) { return (change.Position - 1) * Length(change.New); }

bool IsMixOfOldAndNew(std::string_view record, const Change& change) {
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (record[i] != change.Old[i] && record[i] != change.New[i]) return false;
  }
  return true;
}

void PutBack(File& data, const Change& change, std::int64_t size) {
  const std::int64_t offset = OffsetOf(change);
  if (offset < size) data.WriteAt(offset, std::string_view(change.Old).substr(0, size - offset));
}

void Repair(File& data, const Change& change) {
  const std::int64_t size = data.Size();
  const int length = Length(change.New);
  const std::int64_t full_size = std::max(change.OldSize, OffsetOf(change) + length);
  // A size outside these bounds cannot come from this change alone, so the file is left as it is.
  // Later appends of a run may make it longer.
  if (size < change.OldSize || (size > full_size && !change.StartsRun)) return;

  std::string record(length, '\0');
  const bool is_whole = data.ReadAt(OffsetOf(change), record) == record.size();
  if (!IsMixOfOldAndNew(record, change)) return;
  const bool arrived = is_whole && record == change.New;

  if (change.StartsRun) {
    // With records of 100 bytes, an OldSize of 250 and a size of 430, this keeps 400. The max
    // keeps a partial record that was there before the run: a size of 250 stays 250, not 200.
    const std::int64_t whole_records = std::max(change.OldSize, size - size % length);
    if (!arrived) PutBack(data, change, whole_records);
    if (whole_records != size) data.Resize(whole_records);
  } else if (!arrived) {
    Undo(data, change);
  }
}

}  // namespace

void Undo(File& data, const Change& change) {
  PutBack(data, change, change.OldSize);
  if (data.Size() != change.OldSize) data.Resize(change.OldSize);
}

void Recover(File& data, const File& index, const std::optional<ChangeLog>& log) {
  if (log && log->Unfinished && log->Unfinished->Files == IdentityOf(data, index)) {
    Repair(data, *log->Unfinished);
  }
  data.Flush();
}

}  // namespace zevro

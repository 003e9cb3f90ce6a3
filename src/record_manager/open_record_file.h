// The inside of a RecordFile, and what its reads and its writes have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "record_manager/record_index.h"
#include "record_manager/record_store.h"

namespace zevro {

struct OpenRecordFile {
  OpenRecordFile(Drives& drives, std::string_view name) : Store(drives, name) {}

  RecordStore Store;
  RecordIndex Index{Store};
  std::optional<CurrentRecord> Current;
  bool BeingFilled = false;  // just created, and this station has done nothing but insert
};

// Thrown when the data is not what the index promised: it was rewritten and left no other trace.
class StaleIndex : public NumberedError {
 public:
  explicit StaleIndex(const OpenRecordFile& file)
      : NumberedError(ErrorNumber::kInputOutput,
                      file.Store.DataName() + " is being changed by another program.") {}
};

// Does the work under the lock, with the index up to date.
template <typename Work>
FileStatus Operate(OpenRecordFile& file, Access access, Work work) {
  if (access != Access::kAppend) file.BeingFilled = false;
  try {
    file.Index.Follow(file.Store.Begin(access));
    FileStatus status{};
    try {
      status = work();
    } catch (const StaleIndex&) {
      file.Index.Forget();
      status = work();
    }
    file.Store.End();
    return status;
  } catch (...) {
    file.Store.Abandon();
    throw;
  }
}

// Both raise an error when the caller is wrong about the file.
void RequireLength(const OpenRecordFile& file, const RecordBuffer& record);
const KeyShape& KeyShapeOf(const OpenRecordFile& file, int key_number);

std::optional<KeyEntry> FindEqual(const KeyOrder& order, std::string_view key);

// Nothing unless the record at the entry's place has the entry's key.
std::optional<std::string> RecordOf(const OpenRecordFile& file, int key_number, KeyEntry entry);

// Answers kDone.
FileStatus MakeCurrent(OpenRecordFile& file, RecordPosition position, const RecordBuffer& record);

}  // namespace zevro

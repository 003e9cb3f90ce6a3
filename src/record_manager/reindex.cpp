/*
 * Rebuilds the index, then reads the data through the same store to report what the new index
 * covers. RenewIndex has to come before Begin.
 */
#include "record_manager/reindex.h"

#include "base/text.h"
#include "record_manager/record_index.h"
#include "record_manager/record_store.h"

namespace zevro {

ReindexResult Reindex(Drives& drives, std::string_view name, const IndexFileHeader& header) {
  RecordStore store(drives, name);
  store.RenewIndex(header);
  store.Begin(Access::kRead);
  ReindexResult result{
      .DuplicateKeys = RecordIndex(store).Order(0).RepeatedKeys(),
      .PartialRecordBytes = static_cast<int>(store.Size() % store.Shape().RecordLength)};
  const RecordPosition whole_records = store.Size() / store.Shape().RecordLength;
  store.ReadEach([&](RecordPosition position, std::string_view record) {
    // With 250 bytes and a record length of 100, whole_records is 2, so the partial record at
    // position 3 is not counted.
    if (position <= whole_records && !IsAllNul(record)) ++result.Records;
  });
  store.End();
  return result;
}

}  // namespace zevro

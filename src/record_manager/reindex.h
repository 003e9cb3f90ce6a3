// Making a keyed file's index again from its data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record_manager/file_header.h"
#include "station/drives.h"

namespace zevro {

struct ReindexResult {
  std::int64_t Records = 0;                // whole ones, not counting the deleted
  std::vector<std::string> DuplicateKeys;  // each key 0 that several records have
  int PartialRecordBytes = 0;              // what stands after the last whole record
};

// Drops nothing, and builds the index whatever it finds: records with equal keys, and a partial
// last record, can be reached afterwards and corrected. The partial record reads as if it were
// filled up with NULs; updating or deleting it makes the file whole.
ReindexResult Reindex(Drives& drives, std::string_view name, const IndexFileHeader& header);

}  // namespace zevro

// Putting the data file right after a write that was cut short.
#pragma once

#include "record_manager/index_file.h"
#include "station/file.h"

namespace zevro {

// Leaves the record as it was before the change, and the file as long as it was.
void Undo(File& data, const Change& change);

// Undoes the log's unfinished change if, and only if, it has left a torn record in these very
// files. Whatever else stands in the data file is kept, and is on the disk afterwards.
// Can itself be cut short and run again.
void Recover(File& data, const File& index, const std::optional<ChangeLog>& log);

}  // namespace zevro

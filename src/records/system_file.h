// Fixed-length system files: records read and written by number, without the record manager, but
// with its operation codes and statuses.
//
// A record that is all NUL is empty. Deleting writes one; the file never gets shorter.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/record_buffer.h"
#include "frame/frame_state.h"
#include "frame/plain_files.h"

namespace zevro {

struct SystemFile {
  SystemFile(FrameState& frame, std::string_view name, int record_length)
      : Frame(frame), Name(name), Record(record_length), Image(record_length) {}

  FrameState& Frame;
  std::string_view Name;  // in the data path
  RecordBuffer Record;
  RecordBuffer Image;  // the record after the last operation

  // The current record, counted from 1. Set it for kGetEqual, which reads that record, or to start
  // a run of kNext after it.
  std::int64_t Position = 0;

  NumberedFile Opened;
};

// Open creates a missing file. Insert writes behind the last record that is not empty. First and
// last pass over empty records; the other reads do not. On a network, update and delete answer
// kChangedByOther and read the record when it is no longer the Image. A write is on the disk when
// it returns. An operation that only keyed files have raises error 252.
FileStatus RandomFileDispatch(SystemFile& file, FileOperation operation);

}  // namespace zevro

// A keyed file, open at one station.
//
// NAME.DAT is a plain array of records, a deleted one all NUL, and is the only truth. NAME.IDX can
// always be made again from it. Each operation is atomic and sees all that other stations have
// completed. A write that answers kDone is on the disk; after a crash every record is wholly old
// or wholly new.
//
// A missing file, a missing or damaged index, a full disk and an I/O fault are numbered errors.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record_buffer.h"
#include "record_manager/file_header.h"
#include "record_manager/file_status.h"
#include "station/drives.h"

namespace zevro {

// A record's place in the data file, counted from 1.
using RecordPosition = std::int64_t;

// The record that was last read or written, as it was then.
struct CurrentRecord {
  RecordPosition Position = 0;
  RecordBuffer Image;
};

struct OpenRecordFile;

class RecordFile {
 public:
  // The name has its directory and no extension: "F:\DATA\CLIENT".
  static RecordFile Open(Drives& drives, std::string_view name);

  // Makes the file anew and empty, and leaves it open. What this station writes into it is on the
  // disk only after Close. Filling it is quick as long as this station does nothing but insert.
  static RecordFile Create(Drives& drives, std::string_view name, const IndexFileHeader& header);

  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  ~RecordFile();

  const FileShape& Shape() const;

  // The reads fill `record` and make it the current one. When they answer kNotFound they leave
  // both alone. GetEqual and GetAtOrAfter take the key from its own bytes in `record`.
  FileStatus GetEqual(int key_number, RecordBuffer& record);
  FileStatus GetAtOrAfter(int key_number, RecordBuffer& record);
  FileStatus GetFirst(int key_number, RecordBuffer& record);
  FileStatus GetLast(int key_number, RecordBuffer& record);

  // These go on from the key of the current record, also when that has since been deleted.
  // Without a current record they find nothing.
  FileStatus GetNext(int key_number, RecordBuffer& record);
  FileStatus GetPrevious(int key_number, RecordBuffer& record);

  // Places are reused, so this finds the record only while it still has `key` as its key 0.
  FileStatus GetAt(RecordPosition position, std::string_view key, RecordBuffer& record);

  // Insert and Update make the record written the current one. Update may change any key.
  // Update and Delete answer kChangedByOther unless the current record is still on file as it was.
  FileStatus Insert(const RecordBuffer& record);
  FileStatus Update(const RecordBuffer& record);
  FileStatus Delete();

  // For browsing the file without losing one's place in it.
  const std::optional<CurrentRecord>& Current() const;
  void SetCurrent(std::optional<CurrentRecord> current);

  // Reports what the destructor cannot: that a file just created did not reach the disk.
  // Does nothing when the file is closed already; any other use of it is then an error.
  void Close();

 private:
  explicit RecordFile(std::unique_ptr<OpenRecordFile> file);
  OpenRecordFile& Opened() const;

  std::unique_ptr<OpenRecordFile> file_;
};

}  // namespace zevro

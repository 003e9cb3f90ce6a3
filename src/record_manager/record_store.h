// The two files of a keyed file, shared with other stations: records by place, knowing no keys.
//
// Every operation stands between Begin and End. Begin takes the lock, finds the files that bear
// the name now, repairs what a crash left, and says what has changed since this station last
// looked. After any error call Abandon, and the next Begin starts afresh.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record_manager/index_file.h"
#include "station/drives.h"

namespace zevro {

enum class Access { kRead, kWrite, kAppend };

// What others have changed.
struct News {
  bool Everything = false;  // the shape too, perhaps
  std::vector<RecordPosition> Places;
};

class RecordStore {
 public:
  RecordStore(Drives& drives, std::string_view name);

  // These two stand outside Begin and End. Stations that have the file open follow.
  void MakeEmpty(const IndexFileHeader& header);
  void RenewIndex(const IndexFileHeader& header);

  News Begin(Access access);
  void End() noexcept;
  void Abandon() noexcept;

  const std::string& DataName() const { return data_name_; }
  const FileShape& Shape() const { return shape_; }
  std::int64_t Size() const { return data_version_.Size; }
  // A partial last record counts as a place, and reads as if it were filled up with NULs.
  RecordPosition Places() const { return (Size() + shape_.RecordLength - 1) / shape_.RecordLength; }

  // A place that the file does not have reads as a deleted record.
  std::string Read(RecordPosition position) const;
  void ReadEach(const std::function<void(RecordPosition, std::string_view)>& visit) const;

  // After Begin(kWrite). The record is on the disk when this returns.
  void Write(RecordPosition position, std::string_view old_record, std::string_view record);

  // After Begin(kAppend). A run of appends is logged once and not flushed. It ends, and reaches the
  // disk, with the next Begin of another kind or of another station.
  void Append(std::string_view record);

  // Outside Begin and End. Returns when all that was appended is on the disk.
  void FinishAppending();

 private:
  void LockInPlace(File& file, const std::string& name, OpenMode mode, LockKind kind);
  void LockIndex(LockKind kind);
  bool IsUnchanged() const;
  std::optional<News> CatchUp(LockKind kind);
  Change Announce(RecordPosition position, std::string_view old_record, std::string_view record,
                  bool starts_run);
  void Publish();
  void ReplaceIndex(const IndexFileHeader& header, bool empty_data);

  Drives& drives_;
  std::string data_name_;
  std::string index_name_;
  bool on_network_ = false;
  File data_;
  File index_;
  bool index_locked_ = false;
  bool has_appended_ = false;

  // The files as this station last saw them. Its log is unfinished only during a run of appends.
  bool known_ = false;
  FileShape shape_;
  ChangeLog log_;
  std::uint64_t log_checksum_ = 0;
  FileVersion data_version_;
  FileVersion index_version_;
};

}  // namespace zevro

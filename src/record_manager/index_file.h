// What NAME.IDX holds: the header, which never changes, and a short log of the changes to the data.
//
// The file has a fixed size and the log is rewritten in place. docs/keyed-files.md has the layout.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record_manager/file_header.h"
#include "record_manager/record_file.h"
#include "station/file.h"

namespace zevro {

// A write to the data file, with all that is needed to undo it.
struct Change {
  RecordPosition Position = 0;
  std::int64_t OldSize = 0;  // of the data file
  bool StartsRun = false;    // more records are appended after this one, and are not logged
  std::uint64_t Files = 0;   // the IdentityOf the two files that it was meant for
  std::string Old;
  std::string New;
};

struct ChangeLog {
  static constexpr std::size_t kRemembered = 128;

  struct Entry {
    RecordPosition Position = 0;
    std::uint64_t HistoryBefore = 0;
  };

  // Sums up all changes so far, and so tells this log from one that was started anew, or was
  // restored and then took another course.
  std::uint64_t History = 0;
  std::uint64_t Count = 0;        // of the finished changes
  std::uint64_t DataVersion = 0;  // the FingerprintOf the data file after the last of them
  std::array<Entry, kRemembered> Recent{};  // change n is at n % kRemembered
  std::optional<Change> Unfinished;
};

ChangeLog NewLog(std::uint64_t old_log_checksum, const FileVersion& data);
void FinishChange(ChangeLog& log);

// The places changed since the log was `earlier`. Nothing when it does not reach back so far.
std::optional<std::vector<RecordPosition>> ChangesSince(const ChangeLog& earlier,
                                                        const ChangeLog& log);

struct IndexContents {
  FileShape Shape;
  std::optional<ChangeLog> Log;  // nothing when it is yet to be written, or was torn by a crash
  std::uint64_t LogChecksum = 0;
};

// The bytes of an index file without a log. Error 244 unless DecodeHeader accepts the header.
std::string NewIndex(const IndexFileHeader& header, const std::string& index_name);

// Error 243 when the file is not a whole index.
IndexContents ReadIndex(const File& index, const std::string& index_name);
[[noreturn]] void RaiseIndexError(const std::string& index_name, std::string_view fault);

// The checksum tells one log from another: reading it is the quick way to see that nothing changed.
std::uint64_t WriteLog(File& index, const ChangeLog& log);
std::uint64_t ReadLogChecksum(const File& index);

// These come out the same at every station.
std::uint64_t FingerprintOf(const FileVersion& version);
std::uint64_t IdentityOf(const File& data, const File& index);

}  // namespace zevro

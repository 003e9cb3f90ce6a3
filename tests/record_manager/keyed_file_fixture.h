// A small keyed file on a disk that can fail, and ways to look at it from both sides.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "base/text.h"
#include "record_manager/record_file.h"
#include "record_manager/reindex.h"
#include "support/faulty_disk.h"
#include "support/temporary_folder.h"

namespace zevro::test {

using Records = std::vector<std::string>;
using enum FileStatus;

// A record such as "A01x0000": a code, a group and a value. Key 0 is the code's number and then
// its letter, key 1 the group.
inline constexpr int kLength = 8;
inline constexpr Field kValue{.Offset = 4, .Width = 4};
inline const FileShape kShape{.RecordLength = kLength, .Keys = {{{1, 2}, {0, 1}}, {{3, 1}}}};
inline const std::string kDeleted(kLength, '\0');
inline constexpr std::string_view kName = "C:\\STOCK";

inline RecordBuffer Record(std::string_view text) {
  return RecordBuffer(LeftJustified(text, kLength));
}

inline Records Walk(RecordFile& file, int key_number = 0) {
  Records records;
  RecordBuffer record(file.Shape().RecordLength);
  for (FileStatus status = file.GetFirst(key_number, record); status == kDone;
       status = file.GetNext(key_number, record)) {
    records.push_back(record.Bytes());
  }
  return records;
}

// The record with this code, which becomes the current one; empty when there is none.
inline std::string Find(RecordFile& file, std::string_view code) {
  RecordBuffer record(LeftJustified(code, file.Shape().RecordLength));
  return file.GetEqual(0, record) == kDone ? record.Bytes() : "";
}

// The number of the error that the work raises, or 0.
template <typename Work>
int ErrorOf(Work work) {
  try {
    work();
  } catch (const NumberedError& error) {
    return static_cast<int>(error.Number());
  }
  return 0;
}

template <typename TestDisk>
class KeyedFileTestOn : public testing::Test {
 protected:
  RecordFile Create() { return RecordFile::Create(drives_, kName, *EncodeHeader(shape_)); }
  RecordFile Open() { return RecordFile::Open(drives_, kName); }
  ReindexResult Reindex() { return zevro::Reindex(drives_, kName, *EncodeHeader(shape_)); }

  // Makes the file anew with these records, all on the disk, and opens it.
  RecordFile OpenWith(const Records& records) {
    RecordFile file = Create();
    for (const std::string& record : records) EXPECT_EQ(file.Insert(RecordBuffer(record)), kDone);
    file.Close();
    return Open();
  }

  Records Stored() {
    RecordFile file = Open();
    return Walk(file);
  }

  FileShape shape_ = kShape;
  TemporaryFolder folder_;
  const std::filesystem::path data_ = folder_ / "STOCK.DAT";
  const std::filesystem::path index_ = folder_ / "STOCK.IDX";
  TestDisk disk_;
  // N: is the same folder as a network drive.
  Drives drives_{{.Drives = {{'C', {.Folder = folder_.Path()}},
                             {'N', {.Folder = folder_.Path(), .Volume = "SYS"}}}},
                 disk_};
};
using KeyedFileTest = KeyedFileTestOn<FaultyDisk>;

}  // namespace zevro::test

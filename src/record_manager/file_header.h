// The shape of a keyed file, and the 256-byte header that says it when the file is created.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record_buffer.h"

namespace zevro {

// The segments of one key: its value is their bytes, one after another.
using KeyShape = std::vector<Field>;

struct FileShape {
  int RecordLength = 0;
  bool DefinitionFlag = true;  // kept in the header for the suite's other programs; has no effect
  std::vector<KeyShape> Keys;  // key 0 is unique; the others allow duplicates
};

using IndexFileHeader = RecordBuffer;
inline constexpr int kIndexFileHeaderLength = 256;

// Nothing when the key descriptions have no room in the header, or there is no key with a length.
std::optional<IndexFileHeader> EncodeHeader(const FileShape& shape);

// Nothing when the bytes are no header, or describe a key that does not lie within the record.
std::optional<FileShape> DecodeHeader(const IndexFileHeader& header);

int KeyLength(const KeyShape& key);
std::string KeyOf(const KeyShape& key, std::string_view record);

}  // namespace zevro

/*
 * Translates between a FileShape and the fixed 256-byte header that describes it. EncodeHeader
 * lays the keys one after another in the description area and refuses what does not fit its
 * fields. DecodeHeader reads them back, then encodes the result again and demands the same bytes,
 * so the two functions have to change together. KeyOf and KeyLength apply a key's segments to a
 * record.
 */
#include "record_manager/file_header.h"

#include <algorithm>
#include <utility>

namespace zevro {
namespace {

constexpr Field kLongestKeyPlusOne{.Offset = 5, .Width = 2};
constexpr Field kOpeningMark{.Offset = 49, .Width = 2};
constexpr Field kRecordLength{.Offset = 51, .Width = 2};
constexpr Field kDefinitionFlag{.Offset = 53, .Width = 1};
constexpr Field kKeyDescriptions{.Offset = 54, .Width = 195};
constexpr Field kClosingMark{.Offset = 253, .Width = 2};

// A key is described by the count of its segments, and then each segment.
constexpr int kCountLength = 1;
constexpr int kSegmentLength = 3;
constexpr Field SegmentCount(int at) { return {at, kCountLength}; }
constexpr Field SegmentPosition(int at) { return {at, 2}; }  // counted from 1
constexpr Field SegmentWidth(int at) { return {at + 2, 1}; }

// A key of one segment takes 1 + 3 = 4 bytes, so the 195 bytes hold 48 such keys; a 49th would end
// at 250, past the limit of 249.
bool HasRoom(int at, int segments) {
  return at + kCountLength + segments * kSegmentLength <= kKeyDescriptions.End();
}

}  // namespace

std::optional<IndexFileHeader> EncodeHeader(const FileShape& shape) {
  if (!std::in_range<std::int16_t>(shape.RecordLength)) return std::nullopt;
  IndexFileHeader header(kIndexFileHeaderLength, '\0');
  header.Put(kOpeningMark, "\xB0\x01");
  header.Put(kClosingMark, "\x02\xFD");
  header.PutInteger(kRecordLength, shape.RecordLength);
  // The flag is stored inverted: true is written as 0.
  header.PutCode(kDefinitionFlag, shape.DefinitionFlag ? 0 : 1);

  int at = kKeyDescriptions.Offset;
  int longest = 0;
  for (const KeyShape& key : shape.Keys) {
    const int segments = static_cast<int>(key.size());
    if (segments == 0 || !HasRoom(at, segments)) return std::nullopt;
    header.PutCode(SegmentCount(at), segments);
    at += kCountLength;
    // A key with segments of width 4 at offset 0 and width 6 at offset 10 is written as count 2,
    // then position 1, width 4, position 11, width 6. Its length is 10, so the longest-key field
    // holds at least 11.
    for (const Field& segment : key) {
      if (!std::in_range<std::int16_t>(segment.Offset + 1)) return std::nullopt;
      if (!std::in_range<std::uint8_t>(segment.Width)) return std::nullopt;
      header.PutInteger(SegmentPosition(at), segment.Offset + 1);
      header.PutCode(SegmentWidth(at), segment.Width);
      at += kSegmentLength;
    }
    longest = std::max(longest, KeyLength(key));
  }
  // Reached with no keys at all, or with keys whose segments are all of width 0.
  if (longest == 0) return std::nullopt;
  header.PutInteger(kLongestKeyPlusOne, longest + 1);
  return header;
}

std::optional<FileShape> DecodeHeader(const IndexFileHeader& header) {
  if (header.Length() != kIndexFileHeaderLength) return std::nullopt;
  FileShape shape{.RecordLength = header.GetInteger(kRecordLength),
                  .DefinitionFlag = header.GetCode(kDefinitionFlag) == 0};
  int at = kKeyDescriptions.Offset;
  // A count of 0 ends the list. If the descriptions fill the area exactly, the byte read here lies
  // just behind it, where EncodeHeader leaves a zero; another value there fails HasRoom.
  while (const int segments = header.GetCode(SegmentCount(at))) {
    if (!HasRoom(at, segments)) return std::nullopt;
    at += kCountLength;
    for (Field& segment : shape.Keys.emplace_back(segments)) {
      segment = {header.GetInteger(SegmentPosition(at)) - 1, header.GetCode(SegmentWidth(at))};
      // A stored position of 0 becomes offset -1 and is refused, so KeyOf can rely on offsets
      // within a full record.
      if (segment.Offset < 0 || segment.End() > shape.RecordLength) return std::nullopt;
      at += kSegmentLength;
    }
  }
  // All the other bytes follow from the shape.
  if (EncodeHeader(shape) != header) return std::nullopt;
  return shape;
}

int KeyLength(const KeyShape& key) {
  int length = 0;
  for (const Field& segment : key) length += segment.Width;
  return length;
}

// The record must reach at least to the start of each segment, or substr throws; one that ends
// inside a segment gives a shorter key.
std::string KeyOf(const KeyShape& key, std::string_view record) {
  std::string value;
  for (const Field& segment : key) value += record.substr(segment.Offset, segment.Width);
  return value;
}

}  // namespace zevro

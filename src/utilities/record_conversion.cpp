/*
 * Reads a file block by block, replaces the codes inside the block's own memory and hands the
 * block on if there is a taker. One checksum takes each block before its records are changed, the
 * other takes it afterwards. The table of codes holds views of the pairs' text, so the pairs must
 * stay unchanged during the pass.
 */
#include "utilities/record_conversion.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "utilities/utility_files.h"

namespace zevro {
namespace {

constexpr int kCodeLength = conversion_pair_record::kOldCode.Width;
constexpr int kBlockBytes = 256 * 1024;
constexpr int kWordBytes = sizeof(std::uint64_t);

using NewCodes = std::unordered_map<std::string_view, std::string_view>;

// Takes eight bytes at a time, to keep up with the disk. Every piece but the last must be a
// multiple of that.
struct Checksum {
  std::uint64_t Sum = 0;

  void Mix(std::uint64_t word) {
    Sum = (Sum ^ word) * 0x9E3779B97F4A7C15;
    Sum ^= Sum >> 32;
  }

  void Add(std::string_view bytes) {
    for (; bytes.size() >= kWordBytes; bytes.remove_prefix(kWordBytes)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data(), kWordBytes);
      Mix(word);
    }
    for (const unsigned char byte : bytes) Mix(byte);
  }

  std::string Finish(std::int64_t size) {
    // Zero words at the start leave Sum at 0, and a single last byte mixes like a whole word, so
    // the size has to tell such files apart.
    Mix(size);
    return std::to_string(Sum);
  }
};

// Whether the record has changed.
bool ConvertRecord(char* record, CodePlaces places, const NewCodes& new_codes) {
  bool changed = false;
  for (const int position : places.Positions) {
    // In a record of 64 bytes a code of 3 fits at position 62 at the latest, as 62 - 1 + 3 = 64.
    if (position - 1 + kCodeLength > places.RecordLength) continue;
    char* code = record + position - 1;
    const auto pair = new_codes.find({code, kCodeLength});
    if (pair == new_codes.end() || pair->first == pair->second) continue;
    std::ranges::copy(pair->second, code);
    changed = true;
  }
  return changed;
}

}  // namespace

PassResult ConvertRecords(const File& source, CodePlaces places, const ConversionPairs& pairs,
                          const ConvertedBlock& deliver) {
  NewCodes new_codes;
  for (const ConversionPair& pair : pairs) new_codes.emplace(pair.OldCode, pair.NewCode);

  const std::size_t length = places.RecordLength;
  const std::size_t unit = length * kWordBytes;  // whole records, and whole words
  // A length of 100 gives a unit of 800 and a block of 328 * 800 = 262400 bytes, so a full block
  // cuts neither a record nor a checksum word. The length must not be 0.
  std::string block((kBlockBytes / unit + 1) * unit, '\0');
  PassCounts counts;
  Checksum before;
  Checksum after;
  std::int64_t offset = 0;
  while (const std::size_t size = source.ReadAt(offset, block)) {
    const std::string_view bytes(block.data(), size);
    before.Add(bytes);
    for (std::size_t start = 0; start + length <= size; start += length) {
      ++counts.Records;
      if (ConvertRecord(&block[start], places, new_codes)) ++counts.Updates;
    }
    // The view shows the same memory, which now holds the converted records.
    after.Add(bytes);
    if (deliver) deliver(offset, bytes, counts);
    offset += std::ssize(bytes);
  }
  return {counts, {.Before = before.Finish(offset), .After = after.Finish(offset)}};
}

}  // namespace zevro

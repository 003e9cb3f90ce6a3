/*
 * Codes and reads the records and the checksum of a format file. Writing run-length codes a text,
 * XORs it with its coded length and puts the length byte in front; reading undoes these steps in
 * the opposite order. The caller owns the position and passes it from record to record. The
 * checksum goes on last, since it covers all bytes that stand before it.
 */
#include "invoice_formats/iff_file.h"

#include <algorithm>

#include "base/error.h"
#include "base/record_buffer.h"
#include "base/text.h"

namespace zevro {
namespace {

constexpr char kMarker = CharacterOf(252);
constexpr int kShortestRun = 4;   // a shorter one would not shrink
constexpr int kLongestRun = 251;  // so that a count is never the marker
constexpr int kLongestBody = 255;
constexpr std::int64_t kSumPiece = 512;
constexpr Field kChecksum{.Offset = 0, .Width = 2};

// How often the text repeats its first byte, as far as one run can hold.
int LeadingRun(std::string_view text) {
  // The text must not be empty, since its first byte is read. A run of 300 equal bytes is reported
  // as 251, and the remaining 49 form the next run.
  const std::string_view head = text.substr(0, kLongestRun);
  return Length(head.substr(0, head.find_first_not_of(head.front())));
}

// Fewer than `count` bytes at the end of the file.
std::string ReadPiece(const File& file, std::int64_t offset, std::int64_t count) {
  std::string piece(count, '\0');
  piece.resize(file.ReadAt(offset, piece));
  return piece;
}

std::string ChecksumOf(const File& file, std::int64_t count) {
  RecordBuffer checksum(kChecksum.Width);
  checksum.PutInteger(kChecksum, IffSum(file, count));
  return checksum.Bytes();
}

}  // namespace

std::string IffEncode(std::string_view text) {
  std::string coded;
  while (!text.empty()) {
    const char byte = text.front();
    const int run = LeadingRun(text);
    // Markers are sorted out before the run length is looked at. Four of them coded as marker,
    // marker, 4 would be decoded as one doubled marker followed by a stray byte.
    if (byte == kMarker) {
      coded += Repeated(kMarker, 2 * run);
    } else if (run < kShortestRun) {
      coded += Repeated(byte, run);
    } else {
      // Five times A becomes the three bytes 252, 65, 5.
      coded += {kMarker, byte, CharacterOf(run)};
    }
    text.remove_prefix(run);
  }
  return coded;
}

std::string IffDecode(std::string_view coded) {
  std::string text;
  while (!coded.empty()) {
    if (coded.front() != kMarker) {
      text += coded.front();
      coded.remove_prefix(1);
    } else if (coded.size() >= 2 && coded[1] == kMarker) {
      text += kMarker;
      coded.remove_prefix(2);
    } else if (coded.size() >= 3) {
      text += Repeated(coded[1], CodeOf(coded[2]));
      coded.remove_prefix(3);
    } else {
      break;
    }
  }
  return text;
}

std::string IffXor(std::string text) {
  // In a text of 3 bytes, A (65) becomes 65 ^ 3 = 66, and a second pass gives 65 again.
  for (char& byte : text) byte = CharacterOf(CodeOf(byte) ^ Length(text));
  return text;
}

void WriteIffRecord(File& file, std::int64_t& position, std::string_view text) {
  const std::string body = IffXor(IffEncode(text));
  // The limit applies to the coded body, because its length must fit into one byte; a long text
  // with many runs may still pass.
  if (Length(body) > kLongestBody) {
    Raise(ErrorNumber::kIllegalValue, "The text is too long for a record of an invoice format.");
  }
  const std::string record = CharacterOf(Length(body)) + body;
  file.WriteAt(position, record);
  position += Length(record);
}

std::string ReadIffRecord(const File& file, std::int64_t& position) {
  const std::string length_byte = ReadPiece(file, position, 1);
  if (length_byte.empty()) return {};
  const int length = CodeOf(length_byte.front());
  const std::string body = ReadPiece(file, position + 1, length);
  // The position moves by what was really there: with a length of 10 and 4 bytes left, it moves 5,
  // to the end of the file.
  position += 1 + Length(body);
  // A part of a body cannot be decoded, since the whole length is its key.
  return Length(body) == length ? IffDecode(IffXor(body)) : std::string();
}

std::int16_t IffSum(const File& file, std::int64_t count) {
  // Unsigned arithmetic wraps without overflow; a sum of 40000 comes back as -25536.
  std::uint16_t sum = 0;
  for (std::int64_t offset = 0; offset < count; offset += kSumPiece) {
    const std::string piece = ReadPiece(file, offset, std::min(count - offset, kSumPiece));
    for (const char byte : piece) sum = static_cast<std::uint16_t>(sum + CodeOf(byte));
  }
  return static_cast<std::int16_t>(sum);
}

void WriteIffChecksum(File& file) {
  const std::int64_t end = file.Size();
  file.WriteAt(end, ChecksumOf(file, end));
}

bool VerifyIffChecksum(const File& file) {
  // A file of 2 bytes or fewer gives a count of 0 or less and is refused before anything is read.
  const std::int64_t count = file.Size() - kChecksum.Width;
  return count > 0 && ReadPiece(file, count, kChecksum.Width) == ChecksumOf(file, count);
}

}  // namespace zevro

/*
 * Reads and writes typed values in a record's bytes. Every access comes down to Get or Put, which
 * check the field against the record's length before they touch a byte. Numbers pass through an
 * unsigned 64-bit value on their way to and from the stored byte order, so the result does not
 * depend on the machine's own.
 */
#include "base/record_buffer.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/error.h"
#include "base/text.h"

namespace zevro {
namespace {

// Works from the last byte to the first, so that the first ends up lowest: 0x34 0x12 gives 0x1234.
std::uint64_t FromLowByteFirst(std::string_view bytes) {
  std::uint64_t value = 0;
  for (; !bytes.empty(); bytes.remove_suffix(1)) value = value << 8 | CodeOf(bytes.back());
  return value;
}

std::string ToLowByteFirst(std::uint64_t value, int width) {
  std::string bytes;
  for (; Length(bytes) < width; value >>= 8) bytes += static_cast<char>(value);
  return bytes;
}

}  // namespace

void RecordBuffer::Require(Field field) const {
  // A field may end exactly where the record does: offset 8 and width 2 fit a record of 10 bytes.
  if (field.Offset < 0 || field.End() > Length()) {
    Raise(ErrorNumber::kIllegalValue, "A record is too short for the fields it should hold.");
  }
}

std::string_view RecordBuffer::Get(Field field) const {
  Require(field);
  return std::string_view(bytes_).substr(field.Offset, field.Width);
}

void RecordBuffer::Put(Field field, std::string_view text) {
  Require(field);
  text = text.substr(0, field.Width);
  char* place = bytes_.data() + field.Offset;
  std::string::traits_type::move(place, text.data(), text.size());  // it may be a view of us
  // Without the blanks, the end of a longer earlier value would stay behind a shorter new one.
  std::fill(place + text.size(), place + field.Width, ' ');
}

int RecordBuffer::GetCode(Field field) const { return CodeOf(GetCharacter(field)); }

void RecordBuffer::PutCode(Field field, int code) { PutCharacter(field, CharacterOf(code)); }

int RecordBuffer::GetInteger(Field field) const {
  // The cast to 16 bits brings the sign back: 0xFF 0xFF is 65535 as read, and -1 as returned.
  return static_cast<std::int16_t>(FromLowByteFirst(Get(field)));
}

void RecordBuffer::PutInteger(Field field, int value) {
  // Only the low 16 bits are kept, so a value outside -32768 to 32767 comes back as another
  // number: 70000 as 4464.
  Put(field, ToLowByteFirst(static_cast<std::uint16_t>(value), field.Width));
}

double RecordBuffer::GetReal(Field field) const {
  return std::bit_cast<double>(FromLowByteFirst(Get(field)));
}

void RecordBuffer::PutReal(Field field, double value) {
  // The field must be 8 bytes wide; Put would cut the high bytes, with sign and exponent, to fit a
  // narrower one.
  Put(field, ToLowByteFirst(std::bit_cast<std::uint64_t>(value), field.Width));
}

}  // namespace zevro

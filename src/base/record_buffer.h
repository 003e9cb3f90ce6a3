// Records of fixed-width fields, and the byte formats of the values in them.
//
// Text is left-justified, padded with blanks and cut to its field. Integers (16 bits, two's
// complement) and reals (IEEE 754, 64 bits) are stored with the least significant byte first.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zevro {

// A run of bytes in a record. The first byte of a record has the offset 0.
struct Field {
  int Offset = 0;
  int Width = 0;

  constexpr int End() const { return Offset + Width; }
  // The field `count` places further on, in a row of fields of this width.
  constexpr Field Next(int count) const { return {Offset + count * Width, Width}; }
  // A narrower field inside this one.
  constexpr Field Slice(int offset, int width) const { return {Offset + offset, width}; }
};

// The bytes of one record. A field that lies beyond its end raises an error.
class RecordBuffer {
 public:
  RecordBuffer() = default;
  explicit RecordBuffer(int length, char fill = ' ') : bytes_(length, fill) {}
  explicit RecordBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

  int Length() const { return static_cast<int>(bytes_.size()); }
  const std::string& Bytes() const { return bytes_; }
  std::span<char> WritableBytes() { return bytes_; }
  void Fill(char fill) { bytes_.assign(bytes_.size(), fill); }

  // The view shows whatever the record holds later; copy it to keep the value.
  std::string_view Get(Field field) const;
  void Put(Field field, std::string_view text);

  // A field of one byte, as a character or as the number that is its code.
  char GetCharacter(Field field) const { return Get(field).front(); }
  void PutCharacter(Field field, char character) { Put(field, {&character, 1}); }
  int GetCode(Field field) const;
  void PutCode(Field field, int code);

  int GetInteger(Field field) const;
  void PutInteger(Field field, int value);

  double GetReal(Field field) const;
  void PutReal(Field field, double value);

  bool operator==(const RecordBuffer&) const = default;

 private:
  void Require(Field field) const;

  std::string bytes_;
};

}  // namespace zevro

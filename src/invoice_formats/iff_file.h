// The file of a custom invoice format, NAME.IFF: records, then a checksum, and no header.
//
// A record is one byte with the length of its body, and the body: a text that was run-length coded
// and then XORed with that length. The checksum is a 2-byte integer, the sum of all bytes before
// it. What the texts mean is the business of the programs that print invoices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "station/file.h"

namespace zevro {

// The run-length coding. The marker is code 252: a run of 4 to 251 equal bytes is the marker, the
// byte and the count, and the marker itself is doubled. Any bytes at all can be decoded; a run
// that is cut off gives nothing.
std::string IffEncode(std::string_view text);
std::string IffDecode(std::string_view coded);

// XORs every byte with the length of the text, which undoes itself.
std::string IffXor(std::string text);

// Writes at `position` and moves it on. A text that codes to more than 255 bytes raises error 5,
// and nothing is written.
void WriteIffRecord(File& file, std::int64_t& position, std::string_view text);

// Reads at `position` and moves it on. The text is empty at the end of the file, also when that
// comes in the middle of a record.
std::string ReadIffRecord(const File& file, std::int64_t& position);

// The sum of the first `count` bytes, wrapped around as a 2-byte integer is.
std::int16_t IffSum(const File& file, std::int64_t count);

// Ends the file with the checksum of all that it holds.
void WriteIffChecksum(File& file);

// Whether the file holds at least one byte, and ends with the right checksum.
bool VerifyIffChecksum(const File& file);

}  // namespace zevro

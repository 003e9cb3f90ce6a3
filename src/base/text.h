// Small operations on texts. Inside the system a text is one byte a character, in code page 437.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zevro {

// Rows, columns and widths are ints, and so is the length that is compared with them.
constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

// The character with a code from 0 to 255, and back.
constexpr char CharacterOf(int code) { return static_cast<char>(code); }
constexpr int CodeOf(char character) { return static_cast<unsigned char>(character); }

constexpr bool IsDigit(char character) { return character >= '0' && character <= '9'; }
constexpr bool IsLetter(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}
constexpr bool IsLetterOrDigit(char character) { return IsLetter(character) || IsDigit(character); }
constexpr bool IsControl(char character) { return CodeOf(character) < ' '; }
bool IsAllDigits(std::string_view text);  // false for an empty text
bool IsBlank(std::string_view text);      // true for an empty text
bool IsAllNul(std::string_view text);     // true for an empty text
bool Contains(std::string_view text, std::string_view part);

// A count below 1 gives an empty text.
std::string Repeated(char character, int count);
std::string Blanks(int count);

// These remove blanks only, and return a view of their argument.
std::string_view Trim(std::string_view text);
std::string_view TrimRight(std::string_view text);

// Only the letters a to z change, so that stored codes never depend on a locale.
constexpr char Upcase(char character) {
  return character >= 'a' && character <= 'z' ? CharacterOf(character - 'a' + 'A') : character;
}
std::string Upcase(std::string_view text);

// Exactly `width` characters: padded with blanks on the right, or cut.
std::string LeftJustified(std::string_view text, int width);

// At least `width` characters: padded on the left and never cut, since these hold numbers.
std::string RightJustified(std::string_view text, int width);
std::string ZeroFilled(std::string_view digits, int width);

// The lines of a text without their ends (LF or CR LF). The last line needs no end.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace zevro

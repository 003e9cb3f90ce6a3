/*
 * Tests, pads, trims and splits texts byte by byte. The padding functions all rest on Repeated,
 * which accepts a negative count, so they can pass on a width minus a length without comparing the
 * two first.
 */
#include "base/text.h"

#include <algorithm>

namespace zevro {

bool IsAllDigits(std::string_view text) {
  // all_of holds for an empty text, so that case needs its own test.
  return !text.empty() && std::ranges::all_of(text, IsDigit);
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == text.npos; }

bool IsAllNul(std::string_view text) { return text.find_first_not_of('\0') == text.npos; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string Repeated(char character, int count) {
  return std::string(std::max(count, 0), character);
}

std::string Blanks(int count) { return Repeated(' ', count); }

std::string_view Trim(std::string_view text) {
  // In a blank text nothing is found and the position is npos; the minimum turns that into
  // removing everything.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return TrimRight(text);
}

std::string_view TrimRight(std::string_view text) {
  // For a blank text, npos + 1 wraps around to 0, which leaves an empty view.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string Upcase(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) character = Upcase(character);
  return upper;
}

std::string LeftJustified(std::string_view text, int width) {
  std::string justified(text);
  // resize does both jobs: it pads a short text and cuts a long one.
  justified.resize(std::max(width, 0), ' ');
  return justified;
}

std::string RightJustified(std::string_view text, int width) {
  return Blanks(width - Length(text)).append(text);
}

std::string ZeroFilled(std::string_view digits, int width) {
  return Repeated('0', width - Length(digits)).append(digits);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The extra 1 passes over the LF, and the minimum covers a last line without one. "a\r\n\nb"
    // gives "a", "" and "b"; an LF at the very end adds no empty line.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace zevro

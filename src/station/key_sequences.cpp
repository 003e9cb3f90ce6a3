#include "station/key_sequences.h"

#include <algorithm>
#include <array>

namespace zevro {
namespace {

struct Spellings {
  Key Meaning;
  std::array<std::string_view, 4> Bodies;
};

// A lone digit is that digit with Alt, for terminals that keep the function keys for themselves.
constexpr Spellings kSpellings[] = {
    {Key::kUp, {"[A", "OA"}},
    {Key::kDown, {"[B", "OB"}},
    {Key::kRight, {"[C", "OC"}},
    {Key::kLeft, {"[D", "OD"}},
    {Key::kHome, {"[H", "OH", "[1~", "[7~"}},
    {Key::kEnd, {"[F", "OF", "[4~", "[8~"}},
    {Key::kCtrlEnd, {"[1;5F", "O5F", "[4;5~", "[8^"}},
    {Key::kInsert, {"[2~"}},
    {Key::kDelete, {"[3~"}},
    {Key::kPageUp, {"[5~"}},
    {Key::kPageDown, {"[6~"}},
    {Key::kShiftTab, {"[Z", "\t"}},
    {Key::kEnter, {"OM"}},
    {Key::kF1, {"1", "[11~", "[[A", "OP"}},
    {Key::kF2, {"2", "[12~", "[[B", "OQ"}},
    {Key::kF3, {"3", "[13~", "[[C", "OR"}},
    {Key::kF4, {"4", "[14~", "[[D", "OS"}},
    {Key::kF5, {"5", "[15~", "[[E"}},
    {Key::kF6, {"6", "[17~"}},
    {Key::kF7, {"7", "[18~"}},
    {Key::kF8, {"8", "[19~"}},
    {Key::kF9, {"9", "[20~"}},
    {Key::kF10, {"0", "[21~"}},
};

// The PC numbers its keys row by row, from the left.
struct LetterRow {
  std::string_view Letters;
  int FirstScanCode;
};
constexpr LetterRow kLetterRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};

Key AltLetterKey(char letter) {
  for (const auto& [letters, first_scan_code] : kLetterRows) {
    const std::size_t place = letters.find(Upcase(letter));
    if (place != letters.npos) return ExtendedKey(first_scan_code + static_cast<int>(place));
  }
  return Key::kNone;
}

// In its application mode the keypad sends "*+,-./" and the digits as "Oj" to "Oy".
bool IsKeypadCharacter(std::string_view body) {
  return body.size() == 2 && body[0] == 'O' && body[1] >= 'j' && body[1] <= 'y';
}

}  // namespace

Key KeyOfSequence(std::string_view body) {
  for (const auto& [meaning, bodies] : kSpellings) {
    if (std::ranges::find(bodies, body) != bodies.end()) return meaning;
  }
  if (IsKeypadCharacter(body)) return CharacterKey(CharacterOf(body[1] - 'j' + '*'));
  return body.size() == 1 ? AltLetterKey(body[0]) : Key::kNone;
}

}  // namespace zevro

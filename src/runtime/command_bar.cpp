/*
 * Draws a bar of commands from a text with braces and moves its highlight. The letters returned by
 * the drawing are what RtMoveHighlight needs to count the items and to match keys; the caller
 * keeps the highlighted number and draws again after a move.
 */
#include "runtime/command_bar.h"

#include "base/text.h"
#include "runtime/display_colours.h"
#include "runtime/windows.h"

namespace zevro {

std::string RtDrawCommandBar(Screen& screen, Colour colour, std::string_view text,
                             int highlighted) {
  screen.SetColour(colour);
  screen.PrintAt(kCommandRow, 1, Blanks(kScreenColumns));
  screen.Locate(kCommandRow, 1);

  std::string letters;
  for (int place = 0; place < Length(text); ++place) {
    if (text[place] == '{') {
      // An opening brace must have a character after it, or at() throws.
      letters += Upcase(text.at(place + 1));
      // The count of letters so far is the number of this item.
      if (Length(letters) == highlighted) screen.SetColour(Inverse(colour));
    } else if (text[place] == '}') {
      screen.SetColour(colour);
    } else {
      screen.Print(text.substr(place, 1));
    }
  }
  return letters;
}

// There must be at least one letter, and the highlight must lie between 1 and their count.
Key RtMoveHighlight(Key key, std::string_view letters, int& highlighted) {
  const int count = Length(letters);
  switch (key) {
    case Key::kTab:
    case Key::kSpace:
    // Wraps around: of 4 items, 2 leads to 3 and 4 to 1.
    case Key::kRight: highlighted = highlighted % count + 1; return Key::kNone;
    case Key::kShiftTab:
    case Key::kBackspace:
    case Key::kLeft: highlighted = highlighted == 1 ? count : highlighted - 1; return Key::kNone;
    default: break;
  }
  const char letter = Upcase(KeyCharacter(key));
  // Without this check the search below would never end for a letter that no item has.
  if (letters.find(letter) != letters.npos) {
    while (letters[highlighted - 1] != letter) highlighted = highlighted % count + 1;
  }
  return key;
}

}  // namespace zevro

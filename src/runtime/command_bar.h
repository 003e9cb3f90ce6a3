// Command bars: a line of commands on row 24, one of them highlighted.
//
// In a bar's text each item stands in braces, and its first character is the item's letter. Items
// are numbered from 1.
#pragma once

#include <string>
#include <string_view>

#include "station/key.h"
#include "station/screen.h"

namespace zevro {

// Draws the bar without its braces, and returns the letters of its items in upper case.
std::string RtDrawCommandBar(Screen& screen, Colour colour, std::string_view text, int highlighted);

// Tab, Space, Backspace and the arrow keys move the highlight and are used up: the answer is then
// Key::kNone, and otherwise the key. An item's letter moves it to the next item with that letter,
// unless the highlighted item has it, so that a repeated letter keeps its meaning.
Key RtMoveHighlight(Key key, std::string_view letters, int& highlighted);

}  // namespace zevro

// The text screen that the programs write on, with a cursor and a current colour.
//
// Writing only changes the image in memory. The terminal gets it before every wait for a key, and
// about 30 times a second during long work, so a count may be rewritten for every record.
#pragma once

#include <string>
#include <string_view>

#include "station/screen_image.h"
#include "station/terminal.h"

namespace zevro {

class Screen {
 public:
  explicit Screen(Terminal& terminal) : terminal_(terminal) {}

  // The colour of everything that is printed or cleared from now on.
  void SetColour(Colour colour) { colour_ = colour; }
  Colour CurrentColour() const { return colour_; }

  // A place beyond an edge is taken as that edge.
  void Locate(int row, int column);
  Position Cursor() const { return image_.Cursor; }
  void ShowCursor() { image_.CursorVisible = true; }
  void HideCursor() { image_.CursorVisible = false; }
  void SetCursorShape(CursorShape shape) { image_.Shape = shape; }

  // Prints at the cursor and moves it on. Every code is a glyph, control codes too. Text goes on
  // in the next row after column 80; the screen never scrolls, and drops what has no room.
  void Print(std::string_view text);
  void PrintAt(int row, int column, std::string_view text);

  // Blanks the whole screen and puts the cursor at its top left.
  void Clear();

  // Moves the cells of the box up by one row, and blanks its last row.
  void ScrollUp(const Box& box);

  // For a window: the image that it covers, and putting that back.
  const ScreenImage& Image() const { return image_; }
  void Restore(const ScreenImage& image) { image_ = image; }

  // The 80 characters of a row.
  std::string RowText(int row) const;

  // Sends the image at once: for a message that precedes long work without further output.
  void Show() { terminal_.Show(image_); }

  // Every tone is the terminal's bell, which has neither pitch nor length.
  void Beep() { terminal_.Bell(); }

 private:
  Cell CellOf(char character) const;

  Terminal& terminal_;
  ScreenImage image_;
  Colour colour_;
};

}  // namespace zevro

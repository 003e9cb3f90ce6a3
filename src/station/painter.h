// Turns screen images into the bytes that make a terminal show them.
//
// The painter remembers the last image and the state in which it left the terminal, and sends only
// what differs. It does no output of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "station/screen_image.h"

namespace zevro {

// What must be sent before the first image: the terminal's second screen, so that the shell's is
// kept, and no wrapping, so that writing the last cell never scrolls.
inline constexpr std::string_view kOpenDisplay = "\x1B[?1049h\x1B[?7l";

// Undoes that and all painting: plain colours, a clean screen where there is no second one, the
// shell's screen, wrapping, and the usual cursor.
inline constexpr std::string_view kCloseDisplay =
    "\x1B[0m\x1B[H\x1B[J\x1B[?1049l\x1B[?7h\x1B[0 q\x1B[?25h";

class Painter {
 public:
  // The kind of display decides how many scan lines a cell has.
  explicit Painter(bool monochrome);

  // Empty when the terminal already shows the image.
  std::string Paint(const ScreenImage& image);

  // Wipes the terminal and shows only this plain text. The next image is painted whole.
  std::string PaintNotice(std::string_view text);

  // The terminal's content is no longer known, so the next image is painted whole.
  void Forget() { known_ = {}; }

 private:
  // Each is empty while it is not known.
  struct TerminalState {
    std::optional<ScreenImage> Image;
    std::optional<Colour> Pen;
    std::optional<Position> Cursor;
    std::optional<bool> CursorVisible;
    std::optional<bool> CursorIsBlock;
  };

  std::string PaintCells(const ScreenImage& image);
  std::string PaintCursor(const ScreenImage& image);
  std::string MoveTo(Position place);
  std::string UsePen(Colour pen);
  std::string SetCursorVisible(bool visible);

  int scan_lines_;
  TerminalState known_;
};

// The rows that are not blank, as lines of UTF-8: what is left for the shell's screen.
std::string PlainText(const ScreenImage& image);

}  // namespace zevro

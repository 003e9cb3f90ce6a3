/*
 * Draws the fixed parts of the screen and the windows laid over it. PrintIn puts the selected
 * colour back after printing, while DrawWindow leaves its own colour selected for whoever prints
 * into the window next. RtMessageBox shows the order that a window needs: SavedScreen first, then
 * DrawWindow, then a wait for a key, after which the saved screen returns.
 */
#include "runtime/windows.h"

#include <algorithm>
#include <array>

#include "base/code_page.h"
#include "base/text.h"

namespace zevro {
namespace {

// Prints in a colour without disturbing the one that the program has selected.
void PrintIn(Screen& screen, Colour colour, int row, int column, std::string_view text) {
  const Colour selected = screen.CurrentColour();
  screen.SetColour(colour);
  screen.PrintAt(row, column, text);
  screen.SetColour(selected);
}

std::array<std::string, 2> MessageLines(FrameMessage message) {
  switch (message) {
    case FrameMessage::kChangedByOther:
      return {"Another station has changed this record.  Nothing was written.",
              "Press any key to see the record as it is now."};
    case FrameMessage::kChangeRefused:
      return {"Another station has changed or deleted this record.",
              "Nothing was written.  Press any key to continue."};
    case FrameMessage::kNoNextRecord:
      return {"There is no next record.", "Press any key to continue."};
    // Leaves the switch for the return below, which also ends the function for a value outside the
    // list.
    case FrameMessage::kNoPreviousRecord: break;
  }
  return {"There is no previous record.", "Press any key to continue."};
}

}  // namespace

void RtScreenSetup(Screen& screen, const DisplayColours& colours, const Heading& heading) {
  // A terminal has no border, so the border colour goes to the rule under the title.
  Colour rule{colours.Border, colours.Heading.Background};
  // A rule in its own background colour could not be seen.
  if (rule.Foreground == rule.Background) rule = colours.Heading;
  PrintIn(screen, rule, 2, 1, Repeated(glyph::kHorizontal, kScreenColumns));

  const auto print_at_right = [&](int row, std::string_view text) {
    PrintIn(screen, colours.Heading, row, kScreenColumns - Length(text) + 1, text);
  };
  // The date is padded to the whole width and so fills row 1; the title must come after it.
  print_at_right(1, RightJustified(heading.Date + " ", kScreenColumns));
  PrintIn(screen, colours.Heading, 1, (kScreenColumns - Length(heading.Title)) / 2 + 1,
          heading.Title);
  if (!IsBlank(heading.OperatorId) && !IsAllNul(heading.OperatorId)) {
    print_at_right(2, " Operator " + std::string(heading.OperatorId) + " ");
  }
  screen.Locate(kFirstPageRow, 1);
}

void RtShowMessageLine(Screen& screen, int row, std::string_view text) {
  // Cut first, because a longer text would give a column left of the screen.
  text = text.substr(0, kScreenColumns);
  screen.PrintAt(row, (kScreenColumns - Length(text)) / 2 + 1, text);
}

void RtDrawBox(Screen& screen, Colour colour, const Box& box) {
  const auto draw_row = [&](int row, char left, char inside, char right) {
    PrintIn(screen, colour, row, box.Left, left + Repeated(inside, box.Width - 2) + right);
  };
  draw_row(box.Top, glyph::kTopLeft, glyph::kHorizontal, glyph::kTopRight);
  for (int row = box.Top + 1; row < box.Bottom(); ++row) {
    draw_row(row, glyph::kVertical, ' ', glyph::kVertical);
  }
  draw_row(box.Bottom(), glyph::kBottomLeft, glyph::kHorizontal, glyph::kBottomRight);
}

Key RtReadAnswer(Station& station) { return station.Keyboard.Wait(); }

Key RtReadEnterOrEscape(Station& station) {
  while (true) {
    const Key key = RtReadAnswer(station);
    if (key == Key::kEnter || key == Key::kEscape) return key;
    station.Screen.Beep();
  }
}

Key RtMessageBox(Station& station, FrameMessage message, Colour colour) {
  const SavedScreen saved(station.Screen);
  const std::array<std::string, 2> lines = MessageLines(message);
  // Two frame characters and two blanks are added to the longer line.
  const int width = std::max(Length(lines[0]), Length(lines[1])) + 4;
  const Box box{.Top = 19, .Left = (kScreenColumns - width) / 2 + 1, .Width = width, .Height = 4};
  DrawWindow(station.Screen, colour, box, "", lines);
  station.Screen.Beep();
  return RtReadAnswer(station);
}

void DrawWindow(Screen& screen, Colour colour, const Box& box, std::string_view title,
                std::span<const std::string> lines) {
  screen.HideCursor();
  // RtDrawBox restores the colour it finds, so this selection is what colours the title and the
  // lines.
  screen.SetColour(colour);
  RtDrawBox(screen, colour, box);
  if (!title.empty()) {
    screen.PrintAt(box.Top, box.Left + 2,
                   " " + std::string(title.substr(0, TextWidth(box) - 2)) + " ");
  }
  int row = box.Top;
  for (const std::string& line : lines) {
    // The bottom row of the frame is kept: a height of 4 takes two lines and drops the rest.
    if (++row == box.Bottom()) break;
    screen.PrintAt(row, box.Left + 2, LeftJustified(line, TextWidth(box)));
  }
}

void ShowHelpRow(Screen& screen, Colour colour, std::string_view text) {
  PrintIn(screen, colour, kHelpRow, 1, LeftJustified(text, kScreenColumns));
}

// The width must be at least 1, or the loop would cut off nothing and never end.
std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  while (Length(text) > width) {
    // The blank may stand just behind a full line, so a word that fills the line stays whole:
    // "ABCDE FG" at width 5 gives "ABCDE" and "FG".
    const std::size_t blank = text.rfind(' ', width);
    // Without a usable blank the word is cut: "ABCDEFGH" at width 5 gives "ABCDE" and "FGH".
    const std::size_t end = blank == text.npos || blank == 0 ? width : blank;
    lines.emplace_back(text.substr(0, end));
    text = Trim(text.substr(end));
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

}  // namespace zevro

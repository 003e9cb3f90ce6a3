#include "station/painter.h"

#include <array>
#include <utility>

#include "base/code_page.h"
#include "base/text.h"

namespace zevro {
namespace {

constexpr int kColourScanLines = 8;
constexpr int kMonochromeScanLines = 14;

// Beyond this many bytes the cursor would be seen to travel, and is hidden meanwhile.
constexpr int kShortUpdate = 100;

// The PC counts blue, green, red; a terminal counts red, green, blue.
constexpr std::array kTerminalHue = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kBright = 8;
constexpr int kFirstForeground = 30;
constexpr int kFirstBackground = 40;
constexpr int kBrightOffset = 60;

constexpr std::string_view kWipe = "\x1B[0m\x1B[H\x1B[J";

std::string ColourCode(int first, int colour) {
  const int brightness = (colour & kBright) != 0 ? kBrightOffset : 0;
  return std::to_string(first + brightness + kTerminalHue.at(colour % kBright));
}

bool Blinks(Colour colour) { return colour.Foreground >= kBlink; }

// A terminal has an underline and a block to offer. A cursor that starts below its last line
// wraps round to the top of the cell.
bool IsNearerToBlock(CursorShape shape, int scan_lines) {
  const int height = shape.Stop - shape.Start + 1 + (shape.Start > shape.Stop ? scan_lines : 0);
  return 2 * height >= scan_lines;
}

}  // namespace

Painter::Painter(bool monochrome)
    : scan_lines_(monochrome ? kMonochromeScanLines : kColourScanLines) {}

std::string Painter::Paint(const ScreenImage& image) {
  std::string bytes = PaintCells(image);
  if (Length(bytes) > kShortUpdate) bytes.insert(0, SetCursorVisible(false));
  known_.Image = image;
  return bytes + PaintCursor(image);
}

std::string Painter::PaintNotice(std::string_view text) {
  Forget();
  return std::string(kWipe) + std::string(text);
}

std::string Painter::PaintCells(const ScreenImage& image) {
  std::string bytes(known_.Image ? "" : kWipe);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = image.At(row, column);
      if (known_.Image && known_.Image->At(row, column) == cell) continue;
      bytes += MoveTo({row, column});
      bytes += UsePen({cell.Foreground, cell.Background});
      bytes += ToUtf8({&cell.Character, 1});
      // After column 80 this is no place on the screen, so the next move is always sent.
      known_.Cursor = Position{row, column + 1};
    }
  }
  return bytes;
}

std::string Painter::PaintCursor(const ScreenImage& image) {
  if (!image.CursorVisible) return SetCursorVisible(false);
  std::string bytes = MoveTo(image.Cursor);
  const bool block = IsNearerToBlock(image.Shape, scan_lines_);
  if (std::exchange(known_.CursorIsBlock, block) != block) bytes += block ? "\x1B[1 q" : "\x1B[3 q";
  return bytes + SetCursorVisible(true);
}

std::string Painter::MoveTo(Position place) {
  if (std::exchange(known_.Cursor, place) == place) return "";
  return "\x1B[" + std::to_string(place.Row) + ';' + std::to_string(place.Column) + 'H';
}

std::string Painter::UsePen(Colour pen) {
  const std::optional<Colour> old = std::exchange(known_.Pen, pen);
  if (old == pen) return "";
  std::string bytes = "\x1B[";
  if (Blinks(pen) != (old && Blinks(*old))) bytes += Blinks(pen) ? "5;" : "25;";
  return bytes + ColourCode(kFirstForeground, pen.Foreground) + ';' +
         ColourCode(kFirstBackground, pen.Background) + 'm';
}

std::string Painter::SetCursorVisible(bool visible) {
  if (std::exchange(known_.CursorVisible, visible) == visible) return "";
  return visible ? "\x1B[?25h" : "\x1B[?25l";
}

std::string PlainText(const ScreenImage& image) {
  std::string lines;
  for (const auto& row : image.Cells) {
    std::string line;
    for (const Cell& cell : row) line += ToUtf8({&cell.Character, 1});
    if (!IsBlank(line)) lines.append(TrimRight(line)) += '\n';
  }
  return lines;
}

}  // namespace zevro

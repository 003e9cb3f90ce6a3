#include "station/screen.h"

#include <algorithm>

namespace zevro {

Cell Screen::CellOf(char character) const {
  return {.Character = character,
          .Foreground = static_cast<std::uint8_t>(colour_.Foreground & 31),
          .Background = static_cast<std::uint8_t>(colour_.Background & 15)};
}

void Screen::Locate(int row, int column) {
  image_.Cursor = {std::clamp(row, 1, kScreenRows), std::clamp(column, 1, kScreenColumns)};
}

void Screen::Print(std::string_view text) {
  // Before the text, not after it: a prompt must not be seen before the keys typed ahead of it are
  // flushed, or a quick answer would be flushed with them.
  terminal_.ShowWhenDue(image_);
  auto& [row, column] = image_.Cursor;
  for (const char character : text) {
    image_.At(row, column) = CellOf(character);
    if (column < kScreenColumns) {
      ++column;
    } else if (row < kScreenRows) {
      Locate(row + 1, 1);
    } else {
      break;
    }
  }
}

void Screen::PrintAt(int row, int column, std::string_view text) {
  Locate(row, column);
  Print(text);
}

void Screen::Clear() {
  for (auto& row : image_.Cells) row.fill(CellOf(' '));
  Locate(1, 1);
}

void Screen::ScrollUp(const Box& box) {
  for (int row = box.Top; row <= box.Bottom(); ++row) {
    for (int column = box.Left; column <= box.Right(); ++column) {
      image_.At(row, column) = row < box.Bottom() ? image_.At(row + 1, column) : CellOf(' ');
    }
  }
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (const Cell& cell : image_.Cells.at(row - 1)) text += cell.Character;
  return text;
}

}  // namespace zevro

// What the screen holds at one moment: 80 by 25 cells and the cursor.
//
// A plain value: a window keeps a copy of what it covers, and a terminal compares one with the
// last that it sent. Rows and columns count from 1 throughout the system.
#pragma once

#include <array>
#include <cstdint>

namespace zevro {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// Two of the 16 text-mode colours. A foreground with kBlink added blinks.
struct Colour {
  int Foreground = 7;
  int Background = 0;

  bool operator==(const Colour&) const = default;
};
inline constexpr int kBlink = 16;

struct Position {
  int Row = 1;
  int Column = 1;

  bool operator==(const Position&) const = default;
};

struct Box {
  int Top = 1;
  int Left = 1;
  int Width = 0;
  int Height = 0;

  constexpr int Bottom() const { return Top + Height - 1; }
  constexpr int Right() const { return Left + Width - 1; }
};

// The first and last scan line of the cursor, counted from the top of its cell: 0 to 7 on a
// colour display, 0 to 13 on a monochrome one.
struct CursorShape {
  int Start = 6;
  int Stop = 7;

  bool operator==(const CursorShape&) const = default;
};

struct Cell {
  char Character = ' ';         // code page 437
  std::uint8_t Foreground = 7;  // 0 to 31
  std::uint8_t Background = 0;  // 0 to 15

  bool operator==(const Cell&) const = default;
};

struct ScreenImage {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> Cells{};
  Position Cursor;
  CursorShape Shape;
  bool CursorVisible = false;

  Cell& At(int row, int column) { return Cells.at(row - 1).at(column - 1); }
  const Cell& At(int row, int column) const { return Cells.at(row - 1).at(column - 1); }
};

}  // namespace zevro

// The PC's key codes.
//
// A key is one character, or two: NUL and a scan code, for the function and cursor keys. Its
// value is these characters read as a 2-byte integer, low byte first.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace zevro {

enum class Key : std::uint16_t {
  kNone = 0,
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,
  kShiftTab = 15 << 8,
  kAltS = 31 << 8,
  kAltL = 38 << 8,
  kAltX = 45 << 8,
  kAltC = 46 << 8,
  kF1 = 59 << 8,
  kF2 = 60 << 8,
  kF3 = 61 << 8,
  kF4 = 62 << 8,
  kF5 = 63 << 8,
  kF6 = 64 << 8,
  kF7 = 65 << 8,
  kF8 = 66 << 8,
  kF9 = 67 << 8,
  kF10 = 68 << 8,
  kHome = 71 << 8,
  kUp = 72 << 8,
  kPageUp = 73 << 8,
  kLeft = 75 << 8,
  kRight = 77 << 8,
  kEnd = 79 << 8,
  kDown = 80 << 8,
  kPageDown = 81 << 8,
  kInsert = 82 << 8,
  kDelete = 83 << 8,
  kCtrlEnd = 117 << 8,
};

constexpr Key CharacterKey(char character) { return static_cast<Key>(CodeOf(character)); }
constexpr Key ExtendedKey(int scan_code) { return static_cast<Key>(scan_code << 8); }

// NUL for a function or cursor key.
constexpr char KeyCharacter(Key key) { return CharacterOf(static_cast<int>(key) & 0xFF); }

// 0 for a key of one character.
constexpr int ScanCode(Key key) { return static_cast<int>(key) >> 8; }

// Whether the key stands for a character that may be typed into a field.
constexpr bool IsPrintable(Key key) { return !IsControl(KeyCharacter(key)); }

}  // namespace zevro

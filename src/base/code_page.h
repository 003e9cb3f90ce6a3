// Code page 437, in which every record and every screen is held, and its way to and from UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zevro {

namespace glyph {
inline constexpr char kRightPointer = '\x10';
inline constexpr char kUpArrow = '\x18';
inline constexpr char kDownArrow = '\x19';
inline constexpr char kLightShade = '\xB0';
inline constexpr char kDarkShade = '\xB2';
inline constexpr char kVertical = '\xB3';
inline constexpr char kHorizontal = '\xC4';
inline constexpr char kTopLeft = '\xDA';
inline constexpr char kTopRight = '\xBF';
inline constexpr char kBottomLeft = '\xC0';
inline constexpr char kBottomRight = '\xD9';
}  // namespace glyph

// The text as it looks on the screen. Control codes become their glyphs and NUL a blank, so the
// result can never steer a terminal.
std::string ToUtf8(std::string_view text);

// Nothing when the text is not UTF-8, or holds a character that the code page lacks. ASCII stays
// as it is, control codes included.
std::optional<std::string> FromUtf8(std::string_view utf8);

// The same for a text in our own source, such as a screen layout: a failure raises an error.
std::string Cp437(std::string_view utf8);

}  // namespace zevro

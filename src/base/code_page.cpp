/*
 * Converts between code page 437 and UTF-8 from a pair of glyph tables. On the way out, GlyphOf
 * gives the code point of a code and AppendUtf8 spells it in bytes. The way back has no table of
 * its own: TakeCharacter spells one code after another until a spelling matches the front of the
 * text. Every code but NUL survives the round trip; NUL comes back as a blank.
 */
#include "base/code_page.h"

#include "base/error.h"
#include "base/text.h"

namespace zevro {
namespace {

constexpr int kDelete = 127;

// The glyphs of the codes 0 to 31, and of the codes from kDelete on.
constexpr std::u16string_view kLowGlyphs = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u16string_view kHighGlyphs =
    u"⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// A glyph dropped from a table or added to it would shift those behind it, so the sizes are
// checked here: 32 low glyphs, and 129 for the codes 127 to 255.
static_assert(kLowGlyphs.size() == ' ' && kDelete + kHighGlyphs.size() == 256);

// The code must lie between 0 and 255, as CodeOf gives it; nothing here checks that. Code 128
// takes kHighGlyphs[1], "Ç".
char16_t GlyphOf(int code) {
  if (code < ' ') return kLowGlyphs[code];
  return code < kDelete ? static_cast<char16_t>(code) : kHighGlyphs[code - kDelete];
}

// Three bytes are enough, because a char16_t ends at 0xFFFF. "é", 0xE9, takes two: 0xC3 and 0xA9.
void AppendUtf8(char16_t point, std::string& utf8) {
  if (point < 0x80) {
    utf8 += CharacterOf(point);
    return;
  }
  if (point < 0x800) {
    utf8 += CharacterOf(0xC0 | point >> 6);
  } else {
    utf8 += CharacterOf(0xE0 | point >> 12);
    utf8 += CharacterOf(0x80 | (point >> 6 & 0x3F));
  }
  utf8 += CharacterOf(0x80 | (point & 0x3F));
}

// Takes the first character off a text that is not empty.
std::optional<char> TakeCharacter(std::string_view& utf8) {
  const char first = utf8.front();
  if (CodeOf(first) <= kDelete) {
    utf8.remove_prefix(1);
    return first;
  }
  // Code 0 is left out because its glyph is a plain blank, which the ASCII branch has already
  // taken. No spelling is the beginning of another, so the first match is the right one.
  for (int code = 255; code > 0; --code) {
    std::string spelling;
    AppendUtf8(GlyphOf(code), spelling);
    if (utf8.starts_with(spelling)) {
      utf8.remove_prefix(spelling.size());
      return CharacterOf(code);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char character : text) AppendUtf8(GlyphOf(CodeOf(character)), utf8);
  return utf8;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const std::optional<char> character = TakeCharacter(utf8);
    // One bad character gives up the whole text; the part converted so far is not returned.
    if (!character) return std::nullopt;
    text += *character;
  }
  return text;
}

std::string Cp437(std::string_view utf8) {
  const std::optional<std::string> text = FromUtf8(utf8);
  if (!text) Raise(ErrorNumber::kInternal, "A built-in text cannot be shown in code page 437.");
  return *text;
}

}  // namespace zevro

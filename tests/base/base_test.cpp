/*
 * Checks the basic conversions between values and their text or byte forms: numbers, amounts,
 * record fields, characters, lines and dates. The tests share no state, and most run through a
 * table of inputs and expected results. The expected values fix the edge cases that other code may
 * depend on, such as rounding, padding and what bad input yields.
 */
#include <gtest/gtest.h>

#include <utility>

#include "base/code_page.h"
#include "base/date_time.h"
#include "base/error.h"
#include "base/number_text.h"
#include "base/record_buffer.h"
#include "base/text.h"

namespace zevro {
namespace {

using namespace std::string_literals;

TEST(NumberTextTest, IsTheShortestFormWithASignPlaceAndNoZeroBeforeThePoint) {
  // As a double, 0.1 + 0.2 is 0.30000000000000004, so .3 shows that digits past the sixteenth are
  // dropped, while a third keeps sixteen. Negative zero gets no minus sign.
  const std::pair<double, const char*> cases[] = {{5, " 5"},
                                                  {-5, "-5"},
                                                  {0, " 0"},
                                                  {-0.0, " 0"},
                                                  {0.5, " .5"},
                                                  {-0.25, "-.25"},
                                                  {0.1 + 0.2, " .3"},
                                                  {1e15, " 1000000000000000"},
                                                  {1.0 / 3, " .3333333333333333"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SignedNumberText(value), text);
  EXPECT_EQ(NumberText(5), "5");
  EXPECT_EQ(NumberText(-5), "-5");
}

TEST(NumberTextTest, ValueIsTheLeadingNumberPassingOverBlanks) {
  // Blanks are passed over even between digits, so " 1 2.5" is 12.5. Reading stops at the first
  // character that does not fit, which includes an exponent's E and a second point; without digits
  // the value is 0.
  const std::pair<const char*, double> cases[] = {
      {"0012", 12},   {" 1 2.5", 12.5}, {"12AB", 12}, {"12E3", 12}, {"-.5", -0.5}, {"+7", 7},
      {"1.2.3", 1.2}, {"", 0},          {"AB1", 0},   {"inf", 0},   {"-", 0},      {".", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(NumberValue(text), value) << text;
  EXPECT_EQ(WholeNumberValue("63.6"), 64);
  // Values too large for a 32-bit integer end at its maximum instead of wrapping round.
  EXPECT_EQ(WholeNumberValue("99999999999999"), 2147483647);
}

TEST(NumberTextTest, AmountsHaveTwoDecimalsAndHalfACentRoundsDown) {
  // Down means towards zero: -12.345 gives -12.34. The double for 0.005 lies slightly above half a
  // cent and still gives 0.00, while 7.05, stored slightly below, keeps its last cent.
  const std::pair<double, const char*> cases[] = {
      {0, "0.00"},     {1234.5, "1234.50"}, {12.999, "13.00"}, {12.34, "12.34"},   {7.05, "7.05"},
      {-0.5, "-0.50"}, {0.004, "0.00"},     {0.005, "0.00"},   {-12.345, "-12.34"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(FormatAmount(amount), text);
}

TEST(RecordBufferTest, StoresValuesInTheirByteFormats) {
  RecordBuffer record(17, '#');
  record.Put({0, 4}, "ab");
  record.Put({4, 2}, "too long");
  record.PutInteger({6, 2}, -2);
  record.PutReal({8, 8}, 1.5);

  // Short text is padded with blanks and long text cut, numbers are stored low byte first, and the
  // untouched last byte keeps its filler. The s suffix is needed because the text contains zero
  // bytes.
  EXPECT_EQ(record.Bytes(), "ab  to\xFE\xFF\0\0\0\0\0\0\xF8\x3F#"s);
  EXPECT_EQ(record.GetInteger({6, 2}), -2);
  EXPECT_EQ(record.GetReal({8, 8}), 1.5);
  // Bytes 16 and 17 are asked for, but the record ends at 16.
  EXPECT_THROW(record.Put({16, 2}, "x"), NumberedError);
}

TEST(CodePageTest, EveryGlyphComesBackAndNoneIsAControlCode) {
  for (int code = 1; code < 256; ++code) {
    const std::string text(1, CharacterOf(code));
    const std::string utf8 = ToUtf8(text);
    EXPECT_EQ(FromUtf8(utf8), text) << code;
    // A plain char may be signed, and the first byte of a longer UTF-8 sequence would then compare
    // as less than a blank.
    EXPECT_TRUE(CodeOf(utf8[0]) >= ' ' && utf8[0] != '\x7F') << code;
  }
  EXPECT_EQ(ToUtf8("\xDA\xC4\x82\x1B"), "┌─é←");
  EXPECT_EQ(FromUtf8("€"), std::nullopt);
  // The first byte of a two-byte sequence whose second byte is absent.
  EXPECT_EQ(FromUtf8("\xC3"), std::nullopt);
}

TEST(TextTest, LinesEndEitherWayAndTheLastNeedsNoEnd) {
  EXPECT_EQ(SplitLines("a\r\n\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\n"), std::vector<std::string>{"a"});
}

TEST(DateTimeTest, KnowsLeapYearsAcrossTheCentury) {
  // Year 0 stands for 2000, which is a leap year because 400 divides it.
  EXPECT_TRUE(IsValidDate(FullYear(0), 2, 29));
  EXPECT_FALSE(IsValidDate(FullYear(99), 2, 29));
  // 257 is 1 in its low byte, so a month cut down to one byte would pass as January.
  EXPECT_FALSE(IsValidDate(1992, 257, 1));
  EXPECT_EQ(FullYear(79), 2079);
  EXPECT_EQ(FullYear(80), 1980);
}

}  // namespace
}  // namespace zevro

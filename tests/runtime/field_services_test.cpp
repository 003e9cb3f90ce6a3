/*
 * Checks the services behind entering a field: the stored form of numbers and date parts, the
 * calculator, the highlight of a command bar and the editing keys. Most tests run a table of
 * inputs against expected results, where an absent value means that the input is refused. The
 * number, date, calculator and highlight tests call their functions directly; the input tests
 * queue keys at a station first and then let the field read them.
 */
#include <optional>
#include <string>

#include "runtime/calculator.h"
#include "runtime/command_bar.h"
#include "runtime/field_checks.h"
#include "runtime/field_input.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

constexpr std::nullopt_t kRefused = std::nullopt;

TEST(NumberCheckTest, GivesTheStoredFormOrRefusesButNeverCuts) {
  // Length counts the sign and the decimal point. `account` therefore has four digits before the
  // point, and 10000 is refused because 10000.00 needs eight characters. `share` has no room for a
  // leading zero, so .25 stays as it is.
  const FieldSpec code{.Type = FieldType::kNumber, .Length = 4, .ZeroFill = true};
  const FieldSpec account{.Type = FieldType::kNumber, .Length = 7, .Decimals = 2, .ZeroFill = true};
  const FieldSpec rate{.Type = FieldType::kNumber, .Length = 6, .Decimals = 2};
  const FieldSpec share{.Type = FieldType::kNumber, .Length = 3, .Decimals = 2};
  // A text field that formats numbers: digits are moved right and filled with zeros, anything else
  // stays on the left and is filled with blanks.
  const FieldSpec text{.Length = 4, .NumericFormat = true};
  const struct {
    const FieldSpec& Spec;
    const char* Typed;
    std::optional<std::string> Stored;
  } cases[] = {
      {code, "12", "0012"},        {code, "-5", "-005"},         {code, "1.0", "0001"},
      {code, "1.5", kRefused},     {code, "1 2", kRefused},      {code, "-", kRefused},
      {account, "100", "0100.00"}, {account, "10000", kRefused}, {rate, ".5", "  0.50"},
      {rate, "-0", "  0.00"},      {rate, "007.", "  7.00"},     {rate, "1.234", kRefused},
      {rate, "1.2.", kRefused},    {share, ".25", ".25"},        {text, " 12", "0012"},
      {text, "12A", "12A "},       {text, "12345", kRefused},
  };
  for (const auto& [field, typed, stored] : cases) {
    EXPECT_EQ(RtNormaliseNumber(field, field.Decimals, typed), stored) << typed;
  }
}

// Parts are numbered by field, 1 month, 2 day, 3 year, whatever the order of entry. 29 February
// passes while the year is still open; then 91 is refused and 00 accepted as a leap year. With the
// day first, 31 is accepted whatever month is stored, and it is the month 4 that is refused
// afterwards.
TEST(DateCheckTest, EachPartMustSuitThoseEnteredBeforeIt) {
  FieldTable fields({{.Type = FieldType::kMonth, .Length = 2, .ZeroFill = true},
                     {.Type = FieldType::kDay, .Length = 2, .ZeroFill = true},
                     {.Type = FieldType::kYear, .Length = 2, .ZeroFill = true}},
                    nullptr);
  const struct {
    DateOrder Order;
    const char *Month, *Day;
    int Part;
    const char* Typed;
    std::optional<std::string> Stored;
  } cases[] = {
      {DateOrder::kMonthFirst, "01", "31", 1, "2", "02"},  // the day is still to be entered
      {DateOrder::kMonthFirst, "01", "01", 1, "13", kRefused},
      {DateOrder::kMonthFirst, "02", "01", 2, "30", kRefused},
      {DateOrder::kMonthFirst, "02", "01", 2, "29", "29"},
      {DateOrder::kMonthFirst, "02", "29", 3, "91", kRefused},
      {DateOrder::kMonthFirst, "02", "29", 3, "0", "00"},
      {DateOrder::kDayFirst, "02", "01", 2, "31", "31"},
      {DateOrder::kDayFirst, "01", "31", 1, "4", kRefused},
  };
  for (const auto& [order, month, day, part, typed, stored] : cases) {
    fields.Store(1, month);
    fields.Store(2, day);
    EXPECT_EQ(RtValidateDatePart(fields, part, order, typed), stored) << month << day << typed;
  }
}

TEST(CalculatorTest, MultipliesFirstAndHasNoValueForNonsense) {
  // 2 + 12 - 1.5: both the product and the quotient come before the sums.
  EXPECT_EQ(Calculate("2+3*4-6/4"), 12.5);
  EXPECT_EQ(Calculate("-2*-.5"), 1);
  for (const char* sum : {"", "1+", "1/0", "1..2", "*2", "99999999*99999999"}) {
    EXPECT_EQ(Calculate(sum), std::nullopt) << sum;
  }
}

TEST(CommandBarTest, ALetterMovesOnlyWhenTheHighlightedItemLacksIt) {
  // Carried from press to press, counting items from 1. From C, p goes to the first P at 4 and
  // stays there when repeated; after n has moved to 5, p finds the next P at 6. Backspace and Tab
  // wrap round at the ends.
  int highlighted = 1;
  const auto press = [&](Key key) {
    RtMoveHighlight(key, "CDSPNPEH", highlighted);
    return highlighted;
  };
  EXPECT_EQ(press(CharacterKey('p')), 4);
  EXPECT_EQ(press(CharacterKey('P')), 4);
  EXPECT_EQ(press(CharacterKey('n')), 5);
  EXPECT_EQ(press(CharacterKey('p')), 6);
  EXPECT_EQ(press(CharacterKey('c')), 1);
  EXPECT_EQ(press(Key::kBackspace), 8);
  EXPECT_EQ(press(Key::kTab), 1);
}

using FieldInputTest = ProgramTest;

TEST_F(FieldInputTest, TheFirstCharacterReplacesAndTheEditingKeysEdit) {
  const struct {
    FieldType Type;
    const char *Keys, *Result;
  } cases[] = {
      {FieldType::kText, "", "abc  "},
      {FieldType::kText, "x", "x    "},
      {FieldType::kText, "<End>d?", "abcd?"},
      {FieldType::kText, "1234567", "12345"},
      {FieldType::kText, "12345<Backspace>é", "1234\x82"},
      {FieldType::kText, "<Right>X", "aXc  "},
      {FieldType::kText, "<Ins>123", "12abc"},
      {FieldType::kText, "<End><Left><Del><Home><Del>", "b    "},
      {FieldType::kText, "<Home><Backspace>X", "Xbc  "},
      {FieldType::kNumber, "x1,5.e", "15.  "},
  };
  for (const auto& [type, keys, result] : cases) {
    // The keys have to be waiting before the field starts to read.
    Type(std::string(keys) + "<Enter>");
    // An ordinary first key discards abc, while an editing key first keeps it. Typing overwrites
    // until Ins is pressed; in a full field further characters are dropped, so inserting 123
    // before abc gives 12abc.
    std::string text = "abc";
    RtFieldInput(Station(), {.Type = type, .Length = 5}, text);
    EXPECT_EQ(text, result) << keys;
  }
}

TEST_F(FieldInputTest, NothingOfAHiddenValueSurvivesAnAttemptToRubItOut) {
  Type("<Backspace*2>pw<Enter>");
  std::string text = "mistyped";
  RtFieldInput(Station(), {.Length = 8, .Hidden = true}, text);
  // Rubbing out just two characters would have left mistyp in front of pw.
  EXPECT_EQ(text, "pw      ");
}

}  // namespace
}  // namespace zevro::test

/*
 * Runs a one-line calculator in a window. Each key goes through Edit into the sum, and the next
 * pass of the loop calculates the whole sum again and redraws the line, so the result follows the
 * typing. Edit checks only single characters and the length. Whether they form a sum is left to
 * Calculate, and an unfinished one simply shows no result.
 */
#include "runtime/calculator.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/text.h"
#include "runtime/windows.h"

namespace zevro {
namespace {

constexpr Box kCalculatorWindow{.Top = 20, .Left = 10, .Width = 62, .Height = 3};
constexpr int kSumWidth = 36;
constexpr double kLargestResult = 1e15;  // beyond it a double no longer has every digit

// Takes a number, with its minus sign if it has one, off the front of the sum: "-5+3" gives -5 and
// leaves "+3". On failure the sum is left as it was.
std::optional<double> TakeNumber(std::string_view& sum) {
  const std::size_t sign = sum.starts_with('-') ? 1 : 0;
  const std::string_view number = sum.substr(0, sum.find_first_not_of("0123456789.", sign));
  // Turns down a lone sign or point, and a number such as 1.2.3.
  if (std::ranges::none_of(number, IsDigit) || std::ranges::count(number, '.') > 1) {
    return std::nullopt;
  }
  sum.remove_prefix(number.size());
  return NumberValue(number);
}

std::optional<std::string> ResultText(std::string_view sum, int decimals) {
  const std::optional<double> value = Calculate(sum);
  if (!value) return std::nullopt;
  const double scale = std::pow(10, decimals);
  // By way of its text, which is free of the binary noise that would round 1.005 down.
  return NumberText(std::round(NumberValue(NumberText(*value * scale))) / scale);
}

bool Edit(std::string& sum, Key key) {
  if (key == Key::kBackspace && !sum.empty()) {
    sum.pop_back();
    return true;
  }
  const char character = KeyCharacter(key);
  // One short of the width, which leaves the cursor a place behind the last character.
  if (Length(sum) == kSumWidth - 1 || !Contains("0123456789.+-*/", {&character, 1})) return false;
  sum += character;
  return true;
}

}  // namespace

// The product holds the current term with its sign, and the total the terms before it. In 8-6/3
// the minus moves 8 to the total and starts a term of -6, the division makes that -2, and the end
// gives 6.
std::optional<double> Calculate(std::string_view sum) {
  double total = 0;
  double product = 0;
  // The first number is treated as if a plus stood before it. The sum is not empty when the next
  // operation is taken, because the loop has ended by then.
  for (char operation = '+';; operation = sum.front(), sum.remove_prefix(1)) {
    const std::optional<double> number = TakeNumber(sum);
    // Also catches a sum that ends in an operation, such as "5+".
    if (!number || (operation == '/' && *number == 0)) return std::nullopt;
    switch (operation) {
      case '*': product *= *number; break;
      case '/': product /= *number; break;
      case '+':
      case '-':
        total += product;
        product = operation == '+' ? *number : -*number;
        break;
      default: return std::nullopt;
    }
    if (sum.empty()) break;
  }
  total += product;
  // An overflow to infinity or a NaN fails this comparison too, and so has no value.
  return std::abs(total) < kLargestResult ? std::optional(total) : std::nullopt;
}

std::optional<std::string> RtHotKeyUtility(Station& station, const DisplayColours& colours,
                                           int decimals) {
  Screen& screen = station.Screen;
  const SavedScreen saved(screen);
  ShowHelpRow(screen, colours.Entry,
              " Type a sum with + - * /.   <Enter>=Take the result   <Esc>=Close");
  std::string sum;
  while (true) {
    std::optional<std::string> result = ResultText(sum, decimals);
    const std::string line = LeftJustified(sum, kSumWidth) + " = " + result.value_or("");
    DrawWindow(screen, colours.Menu, kCalculatorWindow, "Calculator", {&line, 1});
    screen.Locate(kCalculatorWindow.Top + 1, kCalculatorWindow.Left + 2 + Length(sum));
    screen.ShowCursor();

    const Key key = station.Keyboard.Wait();
    if (key == Key::kEscape) return std::nullopt;
    // Without a result Enter does not close the window.
    if (key == Key::kEnter && result) return result;
    if (!Edit(sum, key)) screen.Beep();
  }
}

}  // namespace zevro

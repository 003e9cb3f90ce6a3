// Numbers as text and back, in the forms that the screens and the stored records rely on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zevro {

// The shortest decimal form of up to 16 digits, after a blank or "-", with no zero before the
// point: " 12", "-.5".
std::string SignedNumberText(double value);

// The same without the leading blank.
std::string NumberText(double value);

// A whole number with zeros in front: 5 in a width of 3 is "005".
std::string ZeroFilledNumber(std::int64_t value, int width);

// The number that the text begins with, passing over blanks; 0 when there is none.
double NumberValue(std::string_view text);

// The same, rounded to the nearest whole number that an int can hold.
int WholeNumberValue(std::string_view text);

// An amount with two decimals and no thousands separators: "1234.50", "-0.50".
std::string FormatAmount(double amount);

// The two halves of FormatAmount, for an amount that is not negative.
std::string AmountWholeText(double amount);
std::string AmountCentsText(double amount);

}  // namespace zevro

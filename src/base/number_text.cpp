#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/text.h"

namespace zevro {
namespace {

constexpr int kMostDigits = 16;

// Single precision on purpose: it lies just below half a cent, so exactly half a cent rounds
// down, as it does in the amounts that the suite has stored.
constexpr double kHalfCent = 0.005F;

double RoundedToMostDigits(double value) {
  std::array<char, 32> text{};
  const char* end = std::to_chars(text.data(), text.data() + text.size(), value,
                                  std::chars_format::scientific, kMostDigits - 1)
                        .ptr;
  std::from_chars(text.data(), end, value);
  return value;
}

}  // namespace

std::string SignedNumberText(double value) {
  std::array<char, 400> text{};  // room for any double without an exponent
  const char* end = std::to_chars(text.data(), text.data() + text.size(),
                                  RoundedToMostDigits(std::abs(value)), std::chars_format::fixed)
                        .ptr;
  std::string_view digits(text.data(), end - text.data());
  if (digits.starts_with("0.")) digits.remove_prefix(1);
  return std::string(value < 0 ? "-" : " ").append(digits);
}

std::string NumberText(double value) { return std::string(Trim(SignedNumberText(value))); }

std::string ZeroFilledNumber(std::int64_t value, int width) {
  return ZeroFilled(std::to_string(value), width);
}

double NumberValue(std::string_view text) {
  std::string packed(text);
  std::erase(packed, ' ');
  const bool negative = packed.starts_with('-');
  if (negative || packed.starts_with('+')) packed.erase(0, 1);
  packed.resize(std::min(packed.find_first_not_of("0123456789."), packed.size()));

  double value = 0;  // stays when there is no number
  std::from_chars(packed.data(), packed.data() + packed.size(), value, std::chars_format::fixed);
  return negative ? -value : value;
}

int WholeNumberValue(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<double>(std::nearbyint(NumberValue(text)), Limits::min(), Limits::max()));
}

std::string FormatAmount(double amount) {
  const double size = std::abs(amount);
  return (amount < 0 ? "-" : "") + AmountWholeText(size) + "." + AmountCentsText(size);
}

std::string AmountWholeText(double amount) { return NumberText(std::floor(amount + kHalfCent)); }

std::string AmountCentsText(double amount) {
  // With 1 added the text is " 1cc...", which keeps the leading zero of the cents.
  const double hundred_and_cents = (amount + 1 + kHalfCent - std::floor(amount + kHalfCent)) * 100;
  return LeftJustified(SignedNumberText(hundred_and_cents), 4).substr(2);
}

}  // namespace zevro

#include "runtime/field_checks.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/text.h"

namespace zevro {
namespace {

struct TypedNumber {
  bool Negative = false;
  std::string_view Whole;     // without leading zeros
  std::string_view Fraction;  // without trailing zeros
};

std::optional<TypedNumber> ParseNumber(std::string_view text) {
  text = Trim(text);
  const bool minus = text.starts_with('-');
  if (minus) text.remove_prefix(1);
  std::string_view whole = text.substr(0, text.find('.'));
  std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
  if (!IsAllDigits(std::string(whole).append(fraction))) return std::nullopt;

  while (whole.starts_with('0')) whole.remove_prefix(1);
  while (fraction.ends_with('0')) fraction.remove_suffix(1);
  const bool is_zero = whole.empty() && fraction.empty();
  return TypedNumber{minus && !is_zero, whole, fraction};
}

std::optional<std::string> StoredNumber(const FieldSpec& field, int decimals,
                                        std::string_view typed) {
  const std::optional<TypedNumber> number = ParseNumber(typed);
  if (!number || Length(number->Fraction) > decimals) return std::nullopt;

  const std::string sign = number->Negative ? "-" : "";
  const int room = field.Length - Length(sign);
  std::string digits(number->Whole);
  if (decimals > 0) {
    digits.append(".").append(number->Fraction);
    digits += Repeated('0', decimals - Length(number->Fraction));
  }
  if (number->Whole.empty() && Length(digits) < room) digits = "0" + digits;
  if (Length(digits) > room) return std::nullopt;
  return RightJustified(sign + (field.ZeroFill ? ZeroFilled(digits, room) : digits), field.Length);
}

// The number in the part of this type that belongs to the same date as the field, if there is one
// and it is not blank. The parts of a date follow each other as month, day and year.
std::optional<int> SiblingPart(const FieldTable& fields, int index, FieldType type) {
  const int sibling = index + static_cast<int>(type) - static_cast<int>(fields[index].Type);
  if (sibling < 1 || sibling > fields.Count() || fields[sibling].Type != type ||
      IsBlank(fields.Value(sibling))) {
    return std::nullopt;
  }
  return WholeNumberValue(fields.Value(sibling));
}

// A part that is entered later may still hold an old value, so it is taken as one that suits any
// date: a long month, its first day, a leap year.
bool MakesADate(const FieldTable& fields, int index, DateOrder order, int value) {
  const FieldType type = fields[index].Type;
  const FieldType first = order == DateOrder::kDayFirst ? FieldType::kDay : FieldType::kMonth;
  const auto part = [&](FieldType wanted, int suits_any) {
    if (wanted == type) return value;
    const bool entered_before = type == FieldType::kYear || wanted == first;
    return entered_before ? SiblingPart(fields, index, wanted).value_or(suits_any) : suits_any;
  };
  return value >= 0 && IsValidDate(FullYear(part(FieldType::kYear, 0)), part(FieldType::kMonth, 1),
                                   part(FieldType::kDay, 1));
}

}  // namespace

std::optional<std::string> RtNormaliseNumber(const FieldSpec& field, int decimals,
                                             std::string_view typed) {
  if (field.Type != FieldType::kText) return StoredNumber(field, decimals, typed);
  if (Length(TrimRight(typed)) > field.Length) return std::nullopt;
  if (field.NumericFormat && IsAllDigits(Trim(typed))) return ZeroFilled(Trim(typed), field.Length);
  return LeftJustified(typed, field.Length);
}

std::optional<std::string> RtValidateDatePart(const FieldTable& fields, int index, DateOrder order,
                                              std::string_view typed) {
  const FieldSpec& field = fields[index];
  const int value = WholeNumberValue(typed);
  if (value < NumberValue(field.Low) || !MakesADate(fields, index, order, value)) {
    return std::nullopt;
  }
  return StoredNumber(field, 0, typed);
}

}  // namespace zevro

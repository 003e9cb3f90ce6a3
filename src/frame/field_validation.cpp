/*
 * Decides whether the text typed into the current field may stand. Blank input is settled first. A
 * date part is then checked together with the other fields of the table, except in a search, and
 * any other value is normalised and held against the allowed list and the limits. InputText is
 * rewritten only when a value that is not blank is accepted, so refused text stays as it was
 * typed.
 */
#include "frame/field_validation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/number_text.h"
#include "base/text.h"
#include "runtime/field_checks.h"

namespace zevro {
namespace {

// Serves fields with a negative Decimals, where that number is only the default. With Decimals -2
// and Length 8, "35" gives 2 and "3.5" gives 1. Decimals that would fill the field beside the
// point, 7 or more here, fall back to 2.
int CountTypedDecimals(const FieldSpec& field, std::string_view typed) {
  typed = Trim(typed);
  const std::size_t point = typed.find('.');
  if (point == typed.npos) return std::abs(field.Decimals);
  const int count = Length(typed.substr(point + 1));
  return count >= field.Length - 1 ? std::abs(field.Decimals) : count;
}

bool IsAllowed(const FieldSpec& field, const std::string& value) {
  return field.Allowed.empty() || std::ranges::count(RtPrepareAllowedList(field), value) > 0;
}

bool IsWithinLimits(const FieldSpec& field, const std::string& value) {
  const bool unlimited = field.High == kNoHighLimit;
  if (field.Type == FieldType::kText) {
    return value >= field.Low && (unlimited || value <= field.High);
  }
  // A number without a high limit has no low one either.
  const double number = NumberValue(value);
  return unlimited || (number >= NumberValue(field.Low) && number <= NumberValue(field.High));
}

std::optional<std::string> ValidateValue(const FieldSpec& field, std::string_view typed) {
  const int decimals = field.Decimals < 0 ? CountTypedDecimals(field, typed) : field.Decimals;
  std::optional<std::string> value = RtNormaliseNumber(field, decimals, typed);
  // The list and the limits see the normalised value, not the typed text.
  if (value && IsAllowed(field, *value) && IsWithinLimits(field, *value)) return value;
  return std::nullopt;
}

}  // namespace

Refusal ValidateField(MaintenanceFrame& frame) {
  const FieldSpec& field = frame.Fields[frame.FieldIndex];
  const bool searching = frame.EntryMode == EntryMode::kView;
  if (!TakesInput(field.Type)) return Refusal::kAccepted;
  if (IsBlank(frame.InputText)) {
    // A blank that is accepted here never meets the allowed list or the limits.
    if (searching || !field.Required) return Refusal::kAccepted;
    const bool quiet = field.Type == FieldType::kDay || field.Type == FieldType::kYear;
    return quiet ? Refusal::kQuiet : Refusal::kRefused;
  }

  // A search may give any parts of a date, so there each is just a number.
  const std::optional<std::string> value =
      IsDatePart(field.Type) && !searching
          ? RtValidateDatePart(frame.Fields, frame.FieldIndex, frame.DateOrder, frame.InputText)
          : ValidateValue(field, frame.InputText);
  if (!value) return Refusal::kRefused;
  frame.InputText = *value;
  return Refusal::kAccepted;
}

}  // namespace zevro

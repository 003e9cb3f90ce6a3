/*
 * Builds the text forms of a date and time from zero-filled parts, and checks dates against the
 * calendar.
 */
#include "base/date_time.h"

#include <chrono>

#include "base/number_text.h"

namespace zevro {

std::string DateText(const DateTime& time, DateOrder order) {
  const std::string month = TwoDigits(time.Month) + "-";
  const std::string day = TwoDigits(time.Day) + "-";
  return (order == DateOrder::kDayFirst ? day + month : month + day) +
         ZeroFilledNumber(time.Year, 4);
}

std::string TimeText(const DateTime& time) {
  return TwoDigits(time.Hour) + ":" + TwoDigits(time.Minute) + ":" + TwoDigits(time.Second);
}

// The remainder cuts a full year to its last digits: 1987 becomes "87", and 2005 "05".
std::string TwoDigits(int part) { return ZeroFilledNumber(part % 100, 2); }

bool IsValidDate(int year, int month, int day) {
  // The chrono types hold month and day in a small range, so larger numbers must be turned away
  // before the conversion.
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  // This catches what the ranges let through, such as 30 February, or 29 February in a common
  // year.
  return (std::chrono::year(year) / month / day).ok();
}

}  // namespace zevro

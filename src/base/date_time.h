// A date and time as the wall clock shows it, and its text forms.
#pragma once

#include <string>

namespace zevro {

struct DateTime {
  int Year = 1980;  // all four digits
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  bool operator==(const DateTime&) const = default;
};

// The numbers are those of the context string and the terminal configuration.
enum class DateOrder { kDayFirst = 0, kMonthFirst = 1 };

// "mm-dd-yyyy", or "dd-mm-yyyy".
std::string DateText(const DateTime& time, DateOrder order = DateOrder::kMonthFirst);

// "hh:mm:ss", with hours from 00 to 23.
std::string TimeText(const DateTime& time);

// The last two digits of a year, or any other part of a date or time, with a leading zero.
std::string TwoDigits(int part);

// Years 80 to 99 are 19yy, and 00 to 79 are 20yy.
constexpr int FullYear(int two_digits) { return two_digits + (two_digits >= 80 ? 1900 : 2000); }

bool IsValidDate(int year, int month, int day);

}  // namespace zevro

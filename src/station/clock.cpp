/*
 * Turns the host's time into the station's by way of a count of seconds. Now reads the source and
 * adds the offset. SetDate and SetTime ask Now for the present time, replace one half of it and
 * add the difference to the offset, which is the only state that they change.
 */
#include "station/clock.h"

#include <ctime>

#include "base/error.h"

namespace zevro {
namespace {

namespace chrono = std::chrono;

chrono::local_seconds ToSeconds(const DateTime& time) {
  return chrono::local_days(chrono::year(time.Year) / time.Month / time.Day) +
         chrono::hours(time.Hour) + chrono::minutes(time.Minute) + chrono::seconds(time.Second);
}

DateTime FromSeconds(chrono::local_seconds seconds) {
  // Rounds down also before 1970, so the time left over is never negative.
  const chrono::local_days day = chrono::floor<chrono::days>(seconds);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(seconds - day);
  return {.Year = static_cast<int>(date.year()),
          .Month = static_cast<int>(static_cast<unsigned>(date.month())),
          .Day = static_cast<int>(static_cast<unsigned>(date.day())),
          .Hour = static_cast<int>(time.hours().count()),
          .Minute = static_cast<int>(time.minutes().count()),
          .Second = static_cast<int>(time.seconds().count())};
}

}  // namespace

DateTime HostTime() { return LocalTime(std::time(nullptr)); }

DateTime LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  // The host counts years from 1900 and months from 0, so 125 and 0 mean January 2025.
  return {local.tm_year + kHostBaseYear,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec};
}

DateTime Clock::Now() const { return FromSeconds(ToSeconds(source_()) + offset_); }

void Clock::SetDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) Raise(ErrorNumber::kIllegalValue, "There is no such date.");
  const DateTime now = Now();
  // Added to the earlier offset: with one hour set before, a date one day later makes 25 hours.
  offset_ += ToSeconds({year, month, day, now.Hour, now.Minute, now.Second}) - ToSeconds(now);
}

void Clock::SetTime(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    Raise(ErrorNumber::kIllegalValue, "There is no such time of day.");
  }
  const DateTime now = Now();
  offset_ += ToSeconds({now.Year, now.Month, now.Day, hour, minute, second}) - ToSeconds(now);
}

}  // namespace zevro

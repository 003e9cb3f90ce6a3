// The station's date and time: the host's, plus an offset.
//
// Setting the clock changes only the offset, and only for this run. The host's clock stays.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <utility>

#include "base/date_time.h"

namespace zevro {

inline constexpr int kHostBaseYear = 1900;  // from which the host counts its years

// The host's local time. Tests hand the clock another source.
DateTime HostTime();

// The same for a moment in the host's own count of seconds.
DateTime LocalTime(std::time_t moment);

class Clock {
 public:
  using Source = std::function<DateTime()>;

  explicit Clock(Source source) : source_(std::move(source)) {}

  DateTime Now() const;

  // Each leaves the other half as it is. A date or time that does not exist raises an error.
  void SetDate(int year, int month, int day);
  void SetTime(int hour, int minute, int second);

 private:
  Source source_;
  std::chrono::seconds offset_{0};
};

}  // namespace zevro

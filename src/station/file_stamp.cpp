/*
 * Converts between the host's times and the packed stamps of DOS, both ways by way of local time.
 * Going to DOS loses the odd second and clamps years outside 1980 to 2107.
 */
#include "station/file_stamp.h"

#include <ctime>

#include "station/clock.h"

namespace zevro {
namespace {

constexpr DateTime kEarliest{1980, 1, 1, 0, 0, 0};
constexpr DateTime kLatest{2107, 12, 31, 23, 59, 58};

}  // namespace

// The date holds 7 bits of year, 4 of month and 5 of day: 0x5A21 gives 45, 1 and 1, which is 1
// January 2025.
DateTime UnpackStamp(FileStamp stamp) {
  return {.Year = kEarliest.Year + (stamp.Date >> 9),
          .Month = stamp.Date >> 5 & 15,
          .Day = stamp.Date & 31,
          .Hour = stamp.Time >> 11,
          .Minute = stamp.Time >> 5 & 63,
          .Second = (stamp.Time & 31) * 2};
}

FileStamp PackStamp(const DateTime& time) {
  if (time.Year < kEarliest.Year) return PackStamp(kEarliest);
  // Seven bits hold at most 127 years after 1980; a later year would overflow the field.
  if (time.Year > kLatest.Year) return PackStamp(kLatest);
  const int years = time.Year - kEarliest.Year;
  return {.Date = static_cast<std::uint16_t>(years << 9 | time.Month << 5 | time.Day),
          .Time = static_cast<std::uint16_t>(time.Hour << 11 | time.Minute << 5 | time.Second / 2)};
}

FileStamp StampOf(const FileVersion& version) {
  return PackStamp(LocalTime(version.ModifiedNanoseconds / 1'000'000'000));
}

std::int64_t HostSeconds(FileStamp stamp) {
  const DateTime time = UnpackStamp(stamp);
  // With tm_isdst at -1, mktime itself works out whether daylight saving time applied.
  std::tm local{.tm_sec = time.Second,
                .tm_min = time.Minute,
                .tm_hour = time.Hour,
                .tm_mday = time.Day,
                .tm_mon = time.Month - 1,
                .tm_year = time.Year - kHostBaseYear,
                .tm_isdst = -1};
  return std::mktime(&local);
}

}  // namespace zevro

/*
 * Checks that a clock, once set, runs on at the host's pace and refuses impossible dates and
 * times; the host's time is a variable that the test moves.
 */
#include "station/clock.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace zevro {
namespace {

TEST(ClockTest, RunsOnFromWhereItWasSet) {
  DateTime host{2024, 6, 15, 10, 0, 0};
  Clock clock([&] { return host; });
  clock.SetDate(1999, 12, 31);
  EXPECT_EQ(clock.Now(), (DateTime{1999, 12, 31, 10, 0, 0}));
  clock.SetTime(23, 59, 58);
  host.Second = 5;
  // Five seconds after 23:59:58 crosses midnight and the year.
  EXPECT_EQ(clock.Now(), (DateTime{2000, 1, 1, 0, 0, 3}));
}

TEST(ClockTest, RefusesWhatDoesNotExistAndStaysAsItWas) {
  const DateTime host{2024, 6, 15, 10, 0, 0};
  Clock clock([&] { return host; });
  EXPECT_THROW(clock.SetDate(2023, 2, 29), NumberedError);
  EXPECT_THROW(clock.SetTime(24, 0, 0), NumberedError);
  EXPECT_THROW(clock.SetTime(0, 60, 0), NumberedError);
  EXPECT_EQ(clock.Now(), host);
}

}  // namespace
}  // namespace zevro

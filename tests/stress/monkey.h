// An operator who presses keys at random, at a sample station with something on its diskettes.
//
// The keys lean towards answers that the screens accept, so that the work goes deep. A seed gives
// the same keys every time.
#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>

#include "support/test_station.h"

namespace zevro::test {

class Monkey : public TestStation {
 public:
  Monkey(unsigned seed, const StationOptions& options);

  // Starts work at the station, again and again, until this many keys are used up or it no longer
  // starts. A hang ends the process; an internal error, or the menu without the password, fails
  // the test.
  void Play(int keys);

  int KeysPressed() const { return pressed_; }
  const std::map<std::string, int>& ProgramsRun() const { return programs_run_; }

  Key WaitKey(Patience patience) override;
  Key PollKey() override;

 private:
  void FillDiskettes();
  void ChangeDiskette();
  void WorkUntilTheShell();
  std::string_view NextBurst();
  bool OneIn(int count) { return random_() % count == 0; }

  std::mt19937 random_;
  bool playing_ = false;
  std::deque<Key> burst_;
  int pressed_ = 0;
  int limit_ = 0;
  int diskette_ = 0;  // the one in drive B:
  std::string program_;
  bool password_typed_ = false;
  std::map<std::string, int> programs_run_;
};

}  // namespace zevro::test

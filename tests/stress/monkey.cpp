/*
 * Plays an operator whose keys come from a seeded generator, and checks the station as the keys
 * are asked for. Play calls WorkUntilTheShell repeatedly; that runs one program after another,
 * each returning the name of the next, and the programs call back into WaitKey and PollKey.
 * WaitKey empties the queue burst_ and refills it from NextBurst, which suits its answer to the
 * program running. Once the keys are used up, TerminalClosed unwinds through the programs to Play.
 * The draws share one generator, so an added or moved draw changes what follows for a given seed.
 */
#include "monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "frame/program_names.h"
#include "suite/program_table.h"

namespace zevro::test {
namespace {

// WaitKey sets the alarm anew at each call. If it runs out, SIGALRM ends the whole process.
constexpr unsigned kSecondsUntilHung = 60;
constexpr int kDiskettesInBox = 8;
constexpr int kErrorReportRow = 8;

// Kept out of kBursts so that NextBurst can note when the password is handed out.
constexpr std::string_view kPasswordBurst = "<PgUp>999<Enter>sesame<F9>";

// clang-format off
constexpr std::string_view kBursts[] = {
    "<Enter>", "<Enter>", "<Enter>", "<Enter>", "<Enter*3>", "<Enter*8>", "<Tab>", "<ShiftTab>",
    "<Up>", "<Down>", "<Left>", "<Right>", "<Home>", "<End>", "<PgUp>", "<PgDn>", "<PgDn>", "<Ins>",
    "<Del>", "<Backspace>", "<Esc>", "<Esc>", "<Esc>", "<Esc*2>", "<CtrlEnd>", "<AltS>",
    "<AltS><Down><Enter>", "<AltC>", "<AltL>7*6<Enter>", "<AltX>", "?", " ",
    "<F1>", "<F1>", "<F2>", "<F3>", "<F4>", "<F5>", "<F6>", "<F7>", "<F8>", "<F9>", "<F9>", "<F10>",
    "<F4><F9>", "<F4><F9><F2>", "<F3>y<Enter>", "y<Enter>", "n<Enter>", "a<Enter>", "b<Enter>",
    "f<Enter>", "r<Enter>", "0<Enter>", "1<Enter>", "001<Enter>", "12<Enter>", "100<Enter>",
    "050<Enter>", "060<Enter>", "150<Enter>", "250<Enter>", "350<Enter>", "999<Enter>",
    "4000<Enter>", "999.99<Enter>", "-.<Enter>", "a:\\*.*<Enter>", "b:\\<Enter>", "*.*<Enter>",
    "data\\*.dat<Enter>", "..\\..\\..<Enter>", "c:\\save<Enter>", ".<Enter>",
    "<F1><Enter>Acme<Enter*6>001<PgDn>b<Enter>b<F9>",
    "<F1><Enter>Acme<Enter*6>001<PgDn>b<Enter>b<Enter*3><F1>", "<F1><F1>",
};
// clang-format on

}  // namespace

Monkey::Monkey(unsigned seed, const StationOptions& options) : TestStation(options), random_(seed) {
  FillDiskettes();
  AddRecord("EMCONV", "001002");
  AddRecord("EMCONV", "010777");
  if (OneIn(2)) Configure("ask_date = yes");
  if (OneIn(3)) Configure("display = monochrome\nmodules = receivables");
  if (OneIn(2)) Configure("drive.B.capacity = 60000");
}

void Monkey::FillDiskettes() {
  // playing_ is still false here, so these keys are scripted ones that the base class hands out.
  Type("k");
  Run(program_name::kMenu);
  Type("<Enter>  ");
  Run(program_name::kBackupEngine);
  WriteHostFile(HostPath("A/IFF/GOOD.IFF"), "\3\x62\x61\x60\x26\1");
  WriteHostFile(HostPath("A/IFF/BAD.IFF"), "no checksum");
}

// For one of a box of diskettes, each of which keeps what was written on it.
void Monkey::ChangeDiskette() {
  // Evaluated anew at each call: before diskette_ changes it names the place of the old diskette,
  // afterwards that of the new one.
  const auto in_box = [&] { return HostPath("diskette" + std::to_string(diskette_)); };
  // The old diskette has to leave B first, as the new one is moved to that name. create_directory
  // leaves an existing folder alone, so a diskette is empty only at its first use. After number 7
  // comes (7 + 1) % 8 = 0.
  std::filesystem::rename(HostPath("B"), in_box());
  diskette_ = OneIn(6) ? 0 : (diskette_ + 1) % kDiskettesInBox;
  std::filesystem::create_directory(in_box());
  std::filesystem::rename(in_box(), HostPath("B"));
}

std::string_view Monkey::NextBurst() {
  if (program_ == program_name::kLogon && OneIn(6)) {
    password_typed_ = true;
    return kPasswordBurst;
  }
  if (program_ == program_name::kDateEntry && OneIn(3))
    return "<PgUp>1<Tab>1<Tab>1<Tab>1<Tab>1<F9>";
  if (program_ == program_name::kSelectiveBackup && OneIn(8)) {
    return OneIn(2) ? "<PgUp>b<Tab>data\\*.*<Tab>b:<F9>" : "<PgUp>r<Tab>b:*.*<Tab>\\save<F9>";
  }
  if (program_ == program_name::kBackupEngine && OneIn(2)) {
    ChangeDiskette();
    return "<Enter>";
  }
  // OneIn(1) is always true, so nine of ten answers at the menu are a single character; elsewhere
  // it is about one in nine. The empty string tells WaitKey to draw that character.
  const bool any_character = OneIn(program_ == program_name::kMenu ? 1 : 8) && !OneIn(10);
  return any_character ? "" : kBursts[random_() % std::size(kBursts)];
}

Key Monkey::WaitKey(Patience patience) {
  if (!playing_) return TestStation::WaitKey(patience);
  alarm(kSecondsUntilHung);
  const std::string report = Station().Screen.RowText(kErrorReportRow);
  EXPECT_FALSE(Contains(report, " Error 51 ") || Contains(report, " Error 52 ")) << ScreenText();
  if (pressed_ >= limit_) throw TerminalClosed{};
  // Only a wait with a time limit can end without a key, and such an end does not count as a key
  // pressed.
  if (patience && OneIn(10)) return Key::kNone;

  if (burst_.empty()) {
    for (const Key key : ParseKeys(NextBurst())) burst_.push_back(key);
  }
  ++pressed_;
  // Still empty after the refill means a single character: mostly a small letter, one time in
  // eight a code from 1 to 255, never 0.
  if (burst_.empty()) {
    return CharacterKey(CharacterOf(OneIn(8) ? 1 + random_() % 255 : 'a' + random_() % 26));
  }
  const Key key = burst_.front();
  burst_.pop_front();
  return key;
}

// Now and then breaks into running work with Esc or F10. The alarm is not renewed here, so a
// program that only polls for a minute counts as hung.
Key Monkey::PollKey() {
  if (!playing_) return TestStation::PollKey();
  if (!OneIn(300)) return Key::kNone;
  return OneIn(2) ? Key::kEscape : Key::kF10;
}

void Monkey::WorkUntilTheShell() {
  Common = {};
  bool logged_on = false;
  for (program_ = program_name::kStarter; !program_.empty();) {
    ++programs_run_[program_];
    if (program_ == program_name::kLogon) {
      logged_on = password_typed_ = false;
      // Keys left over from an earlier program could still hold the password, and would log on
      // without password_typed_ being set.
      burst_.clear();
    }
    // The menu may follow only a logon during which the password was handed out.
    EXPECT_TRUE(logged_on || program_ != program_name::kMenu);
    const std::string next = FindProgram(program_)(CallAt(Station(), Common));
    if (program_ == program_name::kLogon) logged_on = password_typed_;
    program_ = next;
  }
}

void Monkey::Play(int keys) {
  playing_ = true;
  // Counted from the keys already pressed, so that Play can be called again.
  limit_ = pressed_ + keys;
  try {
    // A start that never reaches the menu has a station that is no longer fit for work.
    for (int failed_starts = 0; failed_starts < 20; ++failed_starts) {
      const int menus = programs_run_[program_name::kMenu];
      WorkUntilTheShell();
      // The loop's increment follows, so after a good start 19 failed ones in a row end the work;
      // without any good start it takes 20.
      if (programs_run_[program_name::kMenu] > menus) failed_starts = 0;
    }
  } catch (const TerminalClosed&) {
    // The keys are used up, wherever that left the work.
  }
  // Cancels the pending alarm, which would otherwise end the process during the checks that
  // follow.
  alarm(0);
  playing_ = false;
}

}  // namespace zevro::test

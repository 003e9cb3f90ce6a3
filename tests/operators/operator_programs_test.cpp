/*
 * Runs the logoff, forced logoff, operator list and date entry programs with typed keys, and
 * checks the next program, the screen, the clock and the bytes of the control file. Keys and
 * screen checks are queued before Run starts the program, which then meets them in that order.
 * Steps that log on from the other station while a message is showing prove that no lock is held
 * meanwhile.
 */
#include "office_test.h"

namespace zevro::test {
namespace {

using LogoffTest = OfficeTest;

TEST_F(LogoffTest, FreesTheSlotAndGoesWhereTheExitModeSays) {
  const struct {
    const char *Mode, *Next, *ModeAfter;
  } cases[] = {{"1", "", "1"}, {"3", "ZEVMENU$", ""}, {"X", "ZEVLOGON", "A"}};
  for (const auto& [mode, next, mode_after] : cases) {
    Common.ExitMode = mode;
    LogOn(*this, kLogOnAsAnne);
    // A new minute in each round shows that the header is stamped again; minute 5 would give
    // 100530 at offset 29.
    ++Now.Minute;
    EXPECT_EQ(Run("ZEVEOJ"), "ZEVLOGOF");
    EXPECT_EQ(Run("ZEVLOGOF"), next);
    EXPECT_EQ(Common.ExitMode, mode_after);
    EXPECT_EQ(Shows("Operator AB1 is now logged off."), *next == '\0');
    EXPECT_THAT(Slots(), ElementsAre(""));
    EXPECT_EQ(HeaderReal(29), 100030 + Now.Minute * 100);
  }
}

TEST_F(LogoffTest, ASlotThatSomeoneElseHasTakenSinceAForcedLogoffIsLeftAlone) {
  LogOn(*this, kLogOnAsAnne);
  Other.Type("ab1<Enter>gone<F9>");
  Other.Run("ZEVSYSOF");
  LogOn(Other, kLogOnAsAdministrator);

  // Were this logoff to stamp the header, the date at offset 21 would begin with 99 instead of 91.
  Now.Year = 1999;
  ThenSee("*** The system administrator has logged you off.  Press any key.***");
  Then([&] { LogOn(Other, kLogOnAsAdministrator); });  // the notice holds no lock
  Type(" ");
  EXPECT_EQ(Run("ZEVLOGOF"), "");
  EXPECT_THAT(Slots(), ElementsAre("999007"));
  EXPECT_EQ(HeaderReal(21), 910315);
}

using ForcedLogoffTest = OfficeTest;

TEST_F(ForcedLogoffTest, WritesItsLogLineOnlyWhenASlotWasFreed) {
  Now = {1992, 2, 5, 14, 3, 9};
  Type("ab1<Enter>TERMINAL HUNG<F9>");
  ThenSee("Operator ID AB1 is NOT logged on to ZEVRO. Press <Esc>.");
  Then([&] { EXPECT_FALSE(std::filesystem::exists(DataFile("ZELOGOUT.DAT"))); });
  // This logon gives AB1 a slot, so the same entries, sent again by the second F9, now succeed and
  // write the log line.
  ThenTheOtherStationCanLogOn();
  Type("<Esc><F9>");
  EXPECT_EQ(Run("ZEVSYSOF"), "ZEVMENU");

  EXPECT_THAT(Slots(), ElementsAre(""));
  EXPECT_EQ(HeaderReal(21), 920205);
  EXPECT_EQ(ReadHostFile(DataFile("ZELOGOUT.DAT")),
            "999 02-05-1992 14:03:09 AB1 TERMINAL HUNG            \r\n");
}

TEST_F(ForcedLogoffTest, TheFourthUnknownIdentifierReturnsToTheMenu) {
  Type("zz<Enter>");
  ThenSee("ZZ   ** Id not authorized to use ZEVRO **");
  // Three more tries with the same entry make four.
  Type("<Enter*3>");
  EXPECT_EQ(Run("ZEVSYSOF"), "ZEVMENU");
  EXPECT_THAT(Row(12), HasSubstr("Zevro system administrator log out terminated by operator."));
}

using OperatorListTest = OfficeTest;

TEST_F(OperatorListTest, ShowsEighteenToAPageUpToSlot98) {
  LogOn(*this, kLogOnAsAdministrator);
  // The administrator's slot comes first, so 017 is entry 18 on row 21. Five keys later page six
  // starts at entry 91, and row 10 holds entry 97, which is 096.
  AppendSlots(120);
  Then([&] {
    EXPECT_THAT(Row(2), HasSubstr("┌───ID───Operator Name───"));
    EXPECT_THAT(Row(4), HasSubstr("│   999  System administrator"));
    EXPECT_THAT(Row(21), HasSubstr("017  *** Not in file ***"));
    EXPECT_THAT(Row(25), HasSubstr("Press a key for next page or <Esc> for menu."));
  });
  ThenTheOtherStationCanLogOn();
  Type("<Enter*5>");
  Then([&] {
    EXPECT_THAT(Row(10), HasSubstr("096"));
    EXPECT_FALSE(Shows("097"));
    EXPECT_THAT(Row(25), HasSubstr("Press a key for the menu."));
  });
  Type(" ");
  EXPECT_EQ(Run("ZEFOPER"), "ZEVMENU");

  Type("<Esc>");
  EXPECT_EQ(Run("ZEFOPER"), "ZEVMENU");
}

using SingleUserTest = ProgramTest;

TEST_F(SingleUserTest, HasNoOperatorList) {
  ThenSee("Only Zevro MULTIUSER systems may use this option.  Press <Esc>.");
  Type("<Esc>");
  EXPECT_EQ(Run("ZEFOPER"), "ZEVMENU");
}

using DateEntryTest = ProgramTest;

TEST_F(DateEntryTest, SetsOnlyARealDateInTheRightCentury) {
  ThenSee("Enter the current date:   -  -    (mm-dd-yy)");
  Type("13<Enter>2<Enter>29<Enter>5<Enter>");
  ThenCursorIsAt(11, 43);
  // 2005 has no February 29, so the cursor is back on the year. Hour 24 ends up as 0, and minute
  // 60 is refused in favour of 7.
  Type("4<Enter>24<Enter>60<Enter>7<F9>");
  EXPECT_EQ(Run("ZEGETATE"), "ZEVMENU$");
  EXPECT_EQ(Station().Clock.Now(), (DateTime{2004, 2, 29, 0, 7, 0}));
}

TEST_F(DateEntryTest, TakesTheDayFirstWhereDatesAreWrittenSo) {
  Common.SharedContext.PutCode(shared_context::kDateOrder, 0);
  ThenCursorIsAt(11, 37);
  Type("31<Enter>12<Enter><Up><Up>");
  ThenCursorIsAt(11, 37);
  // Enter on its own keeps the 31 and the 12; year 80 becomes 1980, where 4 became 2004.
  Type("<Enter><Enter>80<Enter>9<Enter>0");
  ThenSee("31-12-80  (dd-mm-yy)");
  Type("<F9>");
  Run("ZEGETATE");
  EXPECT_EQ(Station().Clock.Now(), (DateTime{1980, 12, 31, 9, 0, 0}));
}

TEST_F(DateEntryTest, NoAndEscLeaveTheClockAlone) {
  Type("1<Enter>1<Enter>1<Enter>1<Enter>1<Enter>n<Enter><Esc>");
  EXPECT_EQ(Run("ZEGETATE"), "");
  EXPECT_EQ(Station().Clock.Now(), Now);
}

}  // namespace
}  // namespace zevro::test

// The keys of the first screens of the day, typed into a real terminal: the date, the log-on, and
// how they end.

#include "shell_test.h"

namespace zevro::test {
namespace {

constexpr char kIdHelp[] = "Your operator ID, of up to three";
constexpr char kAdministrator[] = "999  System administrator";
constexpr char kQuestion[] = "Are you done with this record?";

class LogonTest : public ShellTest {
 protected:
  void SetUp() override { Do("echo sesame | zevro init"); }
};

TEST_F(LogonTest, BackspaceOnTheFirstCharacterDeletesNothing) {
  Desk desk = Start("zevro");
  desk.See(kIdHelp);
  // The X stays, so the 9 typed over it makes the identifier whole.
  desk.Press("X99 Home BSpace 9 Enter", kAdministrator);
  desk.Press("Escape", "status 0");
}

TEST_F(LogonTest, KeysTypedIntoATooSmallWindowAreDiscarded) {
  Desk desk = Start("zevro");
  desk.Resize(80, 24);
  desk.See("Please enlarge this window");
  ASSERT_TRUE(desk.KeysThenBell("999 Enter sesame F9"));
  desk.Resize(80, 25);
  desk.See(kIdHelp);
  desk.Press("AB Enter", "** ID not authorized to use ZEVRO **");
  desk.Press("Escape", "status 0");
}

TEST_F(LogonTest, OnlyEnterOrTabOnYesOrNoLeavesTheCompletionQuestion) {
  Do("echo ask_date = yes >>station/zevro.conf");
  Desk desk = Start("zevro");
  desk.See("The month, 1 to 12.");
  desk.Press("03 Enter 15 Enter 91 Enter 10 Enter 20 Enter", kQuestion);
  // Each key is followed by an answer that shows whether the question still stands.
  for (const char* key : {"Up", "BTab", "Down", "PageUp", "PageDown", "F9", "C-c", "F10"}) {
    desk.Keys(key);
    desk.Press("x", "record? X");
    desk.Press("y", "record? Y");
  }
  desk.Press("n Enter", "The month, 1 to 12.");
  EXPECT_THAT(desk.Screen(), HasSubstr("Enter the current date: 03-15-91"));
  desk.Press("F9", kIdHelp);
  desk.See("03-15-1991");
  desk.Press("Escape", "status 0");
}

TEST_F(LogonTest, FourRefusedPasswordsEndTheWorkAsAFailure) {
  Desk desk = Start("zevro");
  desk.See(kIdHelp);
  desk.Press("999 Enter", kAdministrator);
  for (const char* password : {"one", "two", "three", "four"}) {
    desk.Press(std::string(password) + " Enter", "Not the correct password.");
    desk.Keys("Space");
    ASSERT_TRUE(desk.WaitUntilGone("Not the correct password."));
  }
  desk.See("Zevro login terminated by operator.");
  desk.See("status 1");
}

TEST_F(LogonTest, ADamagedOperatorRecordNamesItsOwnRemedy) {
  Do("printf Z | dd of=station/C/ZEVRO/DATA/ZEVROOPR.DAT bs=1 seek=20 conv=notrunc 2>/dev/null");
  Desk desk = Start("zevro");
  desk.See(kIdHelp);
  desk.Press("999 Enter", "Error 57");
  desk.Press("Escape", "Work cannot go on.");
  desk.See("status 1");
  EXPECT_THAT(desk.Screen(), HasSubstr("zevro operator"));
  EXPECT_THAT(desk.Screen(), testing::Not(HasSubstr("reindex")));
}

}  // namespace
}  // namespace zevro::test

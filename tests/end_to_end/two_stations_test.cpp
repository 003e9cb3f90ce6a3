#include "shell_test.h"

namespace zevro::test {
namespace {

using TwoStationsTest = ShellTest;

TEST_F(TwoStationsTest, AnOperatorIsOnOnlyOnceAndCanBeLoggedOffByTheAdministrator) {
  Do("echo sesame | zevro --station one init --share share --terminal 1");
  Do("zevro --station two init --share share --terminal 2");
  Do("echo pw | zevro --station two operator AB 'Anne Brook' --rights A");
  Desk one = Start("zevro --station one");
  Desk two = Start("zevro --station two");
  one.LogOn("ab", "pw");

  two.See("Your operator ID");
  two.Press("ab Enter pw F9", "Oper ID is already in use on another terminal.");
  two.Press("Enter", "Your operator ID");
  two.LogOn();
  two.Press("s", "Press a key for the menu.");
  two.See("AB   Anne Brook");
  two.See("999  System administrator");
  two.Press("Space", kMenu);
  two.Press("t", "The ID of the operator to log off.");
  two.Press("ab Enter Hung F9", kMenu);

  one.Press("w", "The system administrator has logged you off.");
  one.Press("Space", "status 0");
  EXPECT_THAT(ReadHostFile(Folder / "share/DATA/ZELOGOUT.DAT"), HasSubstr(" AB  Hung "));

  two.Press("w", "Your operator ID");
  two.LogOn("ab", "pw");
}

}  // namespace
}  // namespace zevro::test

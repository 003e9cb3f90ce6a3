/*
 * Lets two stations share one set of data files and checks what each learns of the other through
 * them: who is logged on, which terminal numbers are taken and whether a conversion was left half
 * done. Every test first creates station one with the share and then has station two join it. The
 * desks stay open side by side, so the order of keys between them is part of what is tested.
 */
#include <csignal>

#include "base/text.h"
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

  // The operator was logged off from the other station, and this one says so once its next key is
  // pressed.
  one.Press("w", "The system administrator has logged you off.");
  one.Press("Space", "status 0");
  EXPECT_THAT(ReadHostFile(Folder / "share/DATA/ZELOGOUT.DAT"), HasSubstr(" AB  Hung "));

  // Station two gives up 999 and logs on as AB, which works only if the forced log-off really
  // freed that identifier.
  two.Press("w", "Your operator ID");
  two.LogOn("ab", "pw");
}

TEST_F(TwoStationsTest, ARunningStationKeepsItsTerminalNumberFromAnother) {
  Do("echo sesame | zevro --station one init --share share --terminal 1");
  Desk one = Start("zevro --station one");
  one.See("Your operator ID");

  const Outcome refused = Shell("zevro --station two init --share share --terminal 1");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_THAT(refused.Output, HasSubstr("terminal 1 of the share is in use"));
  // Where the first station is not running, nothing can tell; its start does.
  Do("zevro --station two init --share share --terminal 2 && echo terminal = 1 >>two/zevro.conf");
  // The edited zevro.conf now claims terminal 1 while station one is running, so the clash has to
  // be found when zevro starts.
  Desk two = Start("zevro --station two");
  two.See("terminal 1 of the share is in use at another station");
  two.See("status 1");

  one.LogOn();
  one.Press("x", "status 0");
  // The same configuration that was just refused is accepted once station one has ended.
  Desk again = Start("zevro --station two");
  again.LogOn();
}

// Closing the window sends a hang-up. A termination signal is sent to the process itself, whose
// number the shell that it replaces writes down.
TEST_F(TwoStationsTest, AStationThatIsHungUpOrTerminatedFreesItsSlotAndTheTerminal) {
  Do("echo sesame | zevro --station one init --share share --terminal 1");
  Do("zevro --station two init --share share --terminal 2");
  // The control file contains 999 as long as that operator counts as logged on.
  const auto logged_on = [&] {
    return Contains(ReadHostFile(Folder / "share/DATA/ZEVROCTL.DAT"), "999");
  };
  {
    Desk one = Start("zevro --station one");
    one.LogOn();
    one.HangUp();
    // The station ends in its own time after the hang-up, so the file has to be polled.
    EXPECT_TRUE(one.WaitUntil([&] { return !logged_on(); }));
  }
  {
    // stty -g prints the terminal's settings in one line. The text "mode kept" appears only if
    // they are the same after zevro has ended as they were before it started.
    Desk one = Start(R"sh(before=$(stty -g); sh -c 'echo $$ >pid; exec zevro --station one'; )sh"
                     R"sh([ "$(stty -g)" = "$before" ] && echo mode kept)sh");
    one.LogOn();
    ASSERT_EQ(kill(std::stoi(ReadHostFile(Folder / "pid")), SIGTERM), 0);
    one.See("mode kept");
    // No polling is needed here, because the shell prints "mode kept" after the process has ended.
    EXPECT_FALSE(logged_on());
  }
  Desk two = Start("zevro --station two");
  two.LogOn();
}

// Stopped after it has converted the files, before they have their indexes again.
TEST_F(TwoStationsTest, AStoppedConversionIsExplainedAtTheLogOnOfAnotherStation) {
  constexpr char kUnfinished[] =
      "An employee code conversion has not finished, so the files cannot";
  Do("echo sesame | zevro --station one init --share share --terminal 1 --sample");
  Do("zevro --station two init --share share --terminal 2");
  Do("echo pw | zevro --station two operator AB 'Anne Brook' --rights A");
  Do("echo 001JBW | zevro --station one load EMCONV");
  Desk one = Start("zevro --station one");
  one.LogOn();
  one.Press("o", "to stop the conversion or <Enter> to continue.");
  one.Press("Enter", "Press a key to start the conversion.");
  one.Press("Space", "Conversion has completed!");
  // The station is still waiting for the key that follows the message, so the codes are converted
  // but the indexes are not yet rebuilt.
  one.HangUp();

  Desk two = Start("zevro --station two");
  two.See(kUnfinished);
  two.See("To finish it, an operator with menu choice O logs on and chooses O again.");

  // Where it stopped, 999 counts as logged on until the log-on there.
  Desk again = Start("zevro --station one");
  again.See(kUnfinished);
  again.LogOn();
  // Choosing O again must not convert a second time. It finds no codes left and only rebuilds the
  // indexes.
  again.Press("o", "No codes are left to convert, but indexes are missing.");
  again.Press("Space", kMenu);

  // This desk has been open since the conversion was unfinished, and it has to let AB in without a
  // restart.
  two.LogOn("ab", "pw");
  two.Press("a", "Press <Enter> to ADD a new record");
  two.Press("F4 F9", "JBW   June B. Whitlock");
  two.Press("C-c C-c", kMenu);
  two.Press("w", "Your operator ID, of up to three");
  EXPECT_THAT(two.Screen(), testing::Not(HasSubstr(kUnfinished)));
}

}  // namespace
}  // namespace zevro::test

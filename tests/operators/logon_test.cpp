/*
 * Runs the logon with typed identifiers and passwords and checks what it leaves behind: a slot in
 * the control file, stamps in the files and the rights in the shared context. Other is a second
 * terminal on the same files, used to hold a lock or an identifier while this one logs on. A logon
 * either reaches ZEVMENU or ends with an empty name or VNQFATAL.
 */
#include "office_test.h"
#include "operators/operator_programs.h"
#include "records/control_file.h"
#include "records/operator_file.h"

namespace zevro::test {
namespace {

using LogonTest = OfficeTest;

constexpr char kTerminated[] = "Zevro login terminated by operator. Returning to the system.";

TEST_F(LogonTest, TakesASlotStampsTheFilesAndFillsTheContext) {
  // Filled with ones, so that the zeros found afterwards must have been written by the logon.
  Common.ModuleTable.fill(1);
  Now = {2001, 7, 1, 9, 5, 7};
  Type("ab1<Enter>pw");
  Then([&] {
    EXPECT_EQ(Row(9), "    Your Operator ID:   AB1  Anne Brook");
    EXPECT_EQ(Row(11), "    Your password:                (Not visible while being typed.)");
    EXPECT_THAT(Row(20), HasSubstr("Press <F9> when the screen is complete"));
  });
  Type("<F9>");
  EXPECT_EQ(Run("ZEVLOGON"), "ZEVMENU");

  EXPECT_THAT(Slots(), ElementsAre("AB1012"));
  // Date and time are stored as plain numbers: 2001, July 1 is 01 07 01 and gives 10701, and
  // 9:05:07 gives 90507.
  EXPECT_EQ(HeaderReal(37), 10701);
  EXPECT_EQ(HeaderReal(45), 90507);
  // The rights are 35 bytes, 1 + 17 + 1 + 16, and follow the three of the identifier, which makes
  // the 38 compared below.
  const std::string rights = '\1' + std::string(17, '\0') + '\1' + std::string(16, '\0');
  EXPECT_EQ(Common.SharedContext.Bytes().substr(1, 38), "AB1" + rights);
  EXPECT_EQ(Common.SharedContext.Bytes()[57], 2);
  EXPECT_EQ(Common.RightsCopy, rights);
  EXPECT_THAT(Common.ModuleTable, testing::Each(0));

  KeyedFile operators(Frame(), kOperatorFile);
  OperatorFileAccess(operators, FileOperation::kOpen);
  ASSERT_TRUE(ReadOperator(operators, "999"));
  EXPECT_EQ(operators.Record.GetReal({80, 8}), 10701);
}

TEST_F(LogonTest, NoKeyLeadsPastAWrongPassword) {
  // Each key that can leave a field gets its turn, because any of them could slip past the check
  // of the password.
  for (const std::string key :
       {"<Enter>", "<Tab>", "<Down>", "<PgDn>", "<F9>", "<Up>", "<ShiftTab>", "<PgUp>"}) {
    Type("999<Enter>wrong" + key);
    ThenSee(" Not the correct password. Please retry.");
    Type(" <F10><Up><PgUp>999<Down><Down><PgDn><F9>");
    ThenCursorIsAt(11, 25);
    Type("<Esc>");
    // F10 empties the field, which is then refused as blank and costs no further try.
    EXPECT_EQ(Run("ZEVLOGON"), "") << key;
  }
  EXPECT_THAT(Slots(), IsEmpty());
}

TEST_F(LogonTest, APasswordDoesNotCarryOverToAnotherIdentifier) {
  // The password was right for AB1. Going back and changing the identifier must have it checked
  // again, now against 999.
  Type("ab1<Enter>pw<Enter><PgUp>999<F9>");
  ThenSee(" Not the correct password.");
  Type(" <Esc>");
  EXPECT_EQ(Run("ZEVLOGON"), "");
}

TEST_F(LogonTest, TheFourthRefusalEndsItAndRestoresTheSavedDate) {
  Common.SharedContext.Put(shared_context::kSavedDate, "02-05-1992");
  // Four wrong passwords, each followed by a blank that closes the message.
  Type("999<Enter>a<Enter> b<Enter> c<Enter> d<Enter> ");
  EXPECT_EQ(Run("ZEVLOGON"), "");
  EXPECT_THAT(Row(12), HasSubstr(kTerminated));
  EXPECT_EQ(DateText(Station().Clock.Now()), "02-05-1992");
  EXPECT_TRUE(Station().Failed);

  Type("x<Enter>");
  ThenSee("** ID not authorized to use ZEVRO **");
  Type("<Enter*3>");
  EXPECT_EQ(Run("ZEVLOGON"), "");
}

TEST_F(LogonTest, AnIdentifierInUseIsRefusedButItsNewPasswordHolds) {
  LogOn(Other, kLogOnAsAnne);
  Type("ab1<Enter>pw<Enter>new<Enter>");
  Then([&] {
    EXPECT_THAT(Row(25), HasSubstr(" Are you done with this record? Y"));
    EXPECT_EQ(Cursor(), At(25, 57));
  });
  Type("x<Enter>y<Esc><Enter>");
  ThenSee(" Oper ID is already in use on another terminal. Logon cannot proceed.");
  // The other terminal logs off while the message is up, which frees the identifier for the second
  // try. That try uses the new password, so the change was stored although the first logon was
  // refused.
  Then([&] { Other.Run("ZEVLOGOF"); });
  Type("<Enter>");
  Then([&] { EXPECT_EQ(Row(9), "    Your Operator ID:"); });
  Type("ab1<Enter>new<Enter><Enter>n<Enter><F9>");
  EXPECT_EQ(Run("ZEVLOGON"), "ZEVMENU");
  EXPECT_THAT(Slots(), ElementsAre("AB1012"));
}

TEST_F(LogonTest, FreesItsTerminalsOldSlotAndRefusesOneThatTheContextCannotHold) {
  LogOn(*this, kLogOnAsAnne);
  // With this terminal's own slot that makes 254. Its next logon reuses the first slot, but the
  // other terminal would need a 255th and is refused, with the table left as it was.
  AppendSlots(253);
  LogOn(*this, kLogOnAsAdministrator);
  EXPECT_EQ(Slots().at(0), "999012");

  Other.Type(kLogOnAsAnne);
  Other.Then([&] { EXPECT_TRUE(Other.Shows("Error 249")); });
  Other.Type("<Esc>");
  EXPECT_EQ(Other.Run("ZEVLOGON"), "VNQFATAL");
  EXPECT_EQ(Slots().size(), 254U);
}

TEST_F(LogonTest, ALockedControlFileIsFatal) {
  // Held open by the other terminal for the whole run, so the logon cannot get at the file.
  ControlFile held(Other.Frame());
  ControlFileAccess(held, FileOperation::kOpen);
  Type(kLogOnAsAdministrator);
  ThenSee("Error 249");
  Type("<Esc>");
  RunFrom("ZEVLOGON");
  EXPECT_TRUE(Shows("Work cannot go on."));
  EXPECT_EQ(Row(14), "");  // no remedy is known
  EXPECT_TRUE(Station().Failed);
}

TEST_F(LogonTest, NoDiskFaultLeadsToTheMenuWithoutTheNewPasswordAndASlot) {
  for (int fault = 1;; ++fault) {
    // Every round starts again from the old password, since the round before may have stored the
    // new one.
    SetOperator(Frame(), {.Id = "XY", .Name = "X"}, [] { return "old"; });
    Type("xy<Enter>old<Enter>new");
    Then([&] { Disk.FailOperation(fault); });
    Type("<F9>");
    bool reported = false;
    std::string next;
    Then([&] {
      reported = true;
      LogOn(Other, kLogOnAsAnne);  // the lock is free while the report waits
    });
    Type("<Esc>");
    Run([&](const ProgramCall& call) {
      next = RunLogon(call);
      // If no fault was reported, the queued report step and its Esc are still waiting and must
      // not reach the next round.
      DropRest();
      return next;
    });
    const bool reached = Disk.HasFailed();
    Disk.Heal();
    // There is no third outcome: either the fault is reported and ends the logon, or the menu is
    // reached with the slot taken and the new password in force, which the next logon proves.
    ASSERT_EQ(next, reported ? "VNQFATAL" : "ZEVMENU") << fault;
    if (!reported) {
      EXPECT_THAT(Slots(), testing::Contains("XY 012")) << fault;
      LogOn(*this, "xy<Enter>new<F9>");
    }
    // A fault number beyond the last disk operation is never reached, so every operation has had
    // its turn.
    if (!reached) break;
  }
}

using SingleUserLogonTest = ProgramTest;

TEST_F(SingleUserLogonTest, EveryLogonTakesTheFirstSlot) {
  for (int round = 0; round < 2; ++round) {
    Type(kLogOnAsAdministrator);
    EXPECT_EQ(Run("ZEVLOGON"), "ZEVMENU");
  }
  // After the first 256 bytes there is one entry and otherwise zeros, so the second logon has
  // overwritten the first slot and not added another.
  EXPECT_EQ(ReadHostFile(DataFile("ZEVROCTL.DAT")).substr(256), "999   " + std::string(250, '\0'));
}

}  // namespace
}  // namespace zevro::test

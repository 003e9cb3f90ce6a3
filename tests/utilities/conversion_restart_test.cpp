/*
 * Breaks off an employee code conversion at one disk operation after another and checks that a
 * further run completes it. RestartAfterEveryOperation puts the snapshot in Backup back, arms a
 * fault on Disk, runs ConvertAndReindex, heals the disk and runs it again, until a round passes
 * without meeting its fault. Further tests stop between CLIENT and LOG, change a file and expect
 * completion or a refusal. Disk.Heal has to come between the broken run and the next.
 */
#include "records/unfinished_conversion.h"
#include "suite/program_table.h"
#include "utilities/utility_programs.h"
#include "utility_test.h"

namespace zevro::test {
namespace {

using Snapshot = std::map<std::string, std::string>;

std::string Client(const std::string& code) { return RecordWith(302, {{1, "1001"}, {156, code}}); }

// Two codes are swapped, so that a file converted twice looks as if it had never been, and a third
// is merged into one of them, so that its employee goes.
class ConversionRestartTest : public UtilityTest {
 protected:
  ConversionRestartTest() {
    AddRecords("EMPLOYEE", {"AAAAda", "BBBBen", "CCCCy", "DDDDan"});
    AddRecords("EMCONV", {"AAABBB", "BBBAAA", "DDDAAA"});
    AddRecord("CLIENT", Client("AAA"));
    // Three records of one code each. The swap makes them BBBAAACCC, and a second conversion would
    // make them AAABBBCCC again.
    Write("LOG.DAT", "AAABBBCCC");
    // Fewer files make fewer disk operations to try.
    for (const auto& [name, bytes] : Files(".")) {
      const auto begins = [&name = name](const char* text) { return name.starts_with(text); };
      if (std::ranges::none_of(std::array{"EM", "CLIENT", "LOG", "ZEIDX", "ZEVRO"}, begins)) {
        std::filesystem::remove(DataFile(name));
      }
    }
    Backup = Files(".");
  }

  // Like the suite's restore, this removes nothing.
  void Restore() {
    // The progress of an interrupted conversion therefore stays beside the old data, and the next
    // run must notice that.
    for (const auto& [name, bytes] : Backup) Write(name, bytes);
  }

  // An operator who presses Enter at whatever comes, until the menu is back.
  void ConvertAndReindex() {
    Common.ReindexMarker.clear();
    PressEnterForEver();
    // A return of VNQREIDX asks for re-indexing: that program runs in place and the conversion is
    // called again, until it names another program.
    Run([&](const ProgramCall& call) {
      while (ConvertEmployeeCodes(call, Table) == "VNQREIDX") FindProgram("VNQREIDX")(call);
      // The script renews itself with every key, so what is left of it has to be dropped.
      DropRest();
      return "";
    });
  }

  void PressEnterForEver() {
    Type("<Enter>");
    Then([this] { PressEnterForEver(); });
  }

  bool FilesAreConverted() const {
    return Bytes("CLIENT.DAT") == Client("BBB") && Bytes("LOG.DAT") == "BBBAAACCC";
  }

  // An ASSERT ends only this function; the loop of RestartAfterEveryOperation learns of it through
  // HasFatalFailure. DDD is missing from the employees because the pair DDDAAA merges it into AAA.
  void ExpectCompleted() {
    ASSERT_TRUE(FilesAreConverted());
    ASSERT_TRUE(Exists("CLIENT.IDX"));
    ASSERT_THAT(EmployeeCodes(), ElementsAre("AAA", "BBB", "CCC"));
    ASSERT_FALSE(Exists("EMCONV.DAT") || Exists("EMCONV.PRG") || Exists("ZEFEMCNV.CTL"));
  }

  // Operations count from 1. The first number beyond the last operation of a run leaves the fault
  // unused, and that run must complete at once.
  void RestartAfterEveryOperation(const std::function<void(int)>& arm, bool power_fails) {
    for (int operation = 1; !HasFatalFailure(); ++operation) {
      SCOPED_TRACE("operation " + std::to_string(operation));
      Restore();
      arm(operation);
      ConvertAndReindex();
      Disk.Heal();
      if (!Disk.HasFailed()) return ExpectCompleted();
      if (power_fails) Disk.LoseUnflushed(operation % 3);
      // Which log-on tells the other stations.
      ASSERT_TRUE(Exists("CLIENT.IDX") || ConversionIsUnfinished(Frame()));
      // Employees and pairs may change only after both files are converted: without the pairs the
      // rest could not be finished.
      if (Bytes("EMPLOYEE.DAT") != Backup.at("EMPLOYEE.DAT") || !Exists("EMCONV.DAT")) {
        ASSERT_TRUE(FilesAreConverted());
      }
      ConvertAndReindex();
      ExpectCompleted();
      Disk.LoseUnflushed();
    }
  }

  // Leaves CLIENT converted and LOG not.
  void InterruptBetweenTheFiles() {
    Interrupting = true;
    ConvertAndReindex();
    Interrupting = false;
    Disk.Heal();
    ASSERT_EQ(Bytes("CLIENT.DAT"), Client("BBB"));
    ASSERT_EQ(Bytes("LOG.DAT"), Backup.at("LOG.DAT"));
  }

  // Row 12 names LOG before the file is changed. Failing every disk operation from the next one on
  // leaves CLIENT converted and LOG as it was.
  void ShowWhenDue(const ScreenImage&) override {
    if (Interrupting && Contains(Row(12), "File:  LOG")) Disk.FailFrom(1);
  }

  void ExpectRefusal(const std::string& reason) {
    const Snapshot before = Files(".DAT");
    const std::string progress = Bytes("EMCONV.PRG");
    Type("<Enter> ");
    ThenDismissError(99, reason);
    Run([&](const ProgramCall& call) { return ConvertEmployeeCodes(call, Table); });
    EXPECT_EQ(Files(".DAT"), before);
    EXPECT_EQ(Bytes("EMCONV.PRG"), progress);
  }

  const std::vector<TableEntry> Table = {{"CLIENT", {156}}, {".LOG*3", {1}}};
  Snapshot Backup;
  bool Interrupting = false;
};

TEST_F(ConversionRestartTest, AfterAKillAtAnyDiskOperation) {
  RestartAfterEveryOperation([&](int operation) { Disk.FailFrom(operation); }, false);
}

TEST_F(ConversionRestartTest, AfterAPowerLossAtAnyDiskOperation) {
  RestartAfterEveryOperation([&](int operation) { Disk.FailFrom(operation); }, true);
}

TEST_F(ConversionRestartTest, AfterAnySingleFault) {
  RestartAfterEveryOperation([&](int operation) { Disk.FailOperation(operation); }, false);
}

TEST_F(ConversionRestartTest, TheOperatorCanLogOnAgainAndRestartFromTheMenu) {
  Type("999<Enter>sesame<F9>");
  Run("ZEVLOGON");
  InterruptBetweenTheFiles();
  Type("999<Enter>sesame<F9>o<Enter>  x");
  RunFrom("ZEVMENU$");
  EXPECT_THAT(Records("CLIENT"), ElementsAre(Client("BBB")));
  EXPECT_THAT(Files("EMCONV"), IsEmpty());
}

// If CLIENT were converted again, the swap would turn its BBB back into AAA.
TEST_F(ConversionRestartTest, AFileThatWasNotYetReachedMayHaveChanged) {
  InterruptBetweenTheFiles();
  Write("LOG.DAT", "BBB");
  ConvertAndReindex();
  EXPECT_EQ(Bytes("CLIENT.DAT") + Bytes("LOG.DAT"), Client("BBB") + "AAA");
}

TEST_F(ConversionRestartTest, ARecordTornByAnEarlierCrashIsMendedBeforeItsIndexGoes) {
  // Tries operation after operation until the failed update leaves other bytes in CLIENT.DAT. The
  // x would replace the whole record, key and code included, so the old record must come back
  // before AAA can become BBB.
  for (int operation = 1; Bytes("CLIENT.DAT") == Client("AAA"); ++operation) {
    RecordFile clients = RecordFile::Open(Station().Drives, Common.DataPath + "CLIENT");
    RecordBuffer client(302);
    clients.GetFirst(0, client);
    client.Fill('x');
    Disk.FailFrom(operation);
    ASSERT_THROW(clients.Update(client), DiskError);
    Disk.Heal();
  }
  ConvertAndReindex();
  ExpectCompleted();
}

TEST_F(ConversionRestartTest, AfterARestoreItStartsAfreshAlsoWithOtherPairs) {
  InterruptBetweenTheFiles();
  Restore();
  InterruptBetweenTheFiles();
  Restore();
  Write("EMCONV.DAT", "AAACCC ");
  ConvertAndReindex();
  EXPECT_EQ(Bytes("CLIENT.DAT"), Client("CCC"));
}

TEST_F(ConversionRestartTest, WhereItCannotTellItChangesNothing) {
  InterruptBetweenTheFiles();
  const std::string pairs = Bytes("EMCONV.DAT");
  Write("EMCONV.DAT", "");
  ThenSee("its pairs of");
  Type("<Esc>");
  EXPECT_EQ(Run("ZEFEMCNV"), "ZEVMENU");

  Write("EMCONV.DAT", "BBBCCCI");
  ExpectRefusal("other pairs");
  Write("EMCONV.DAT", pairs);
  // With the swap, AAA may be an old code or a converted one, so the added record cannot be
  // judged.
  Write("CLIENT.DAT", Client("BBB") + Client("AAA"));
  ExpectRefusal("CLIENT.DAT has changed");
  Write("CLIENT.DAT", Client("BBB"));
  Write("EMCONV.PRG", Bytes("EMCONV.PRG").substr(0, 2 * 58));
  ExpectRefusal("damaged");
}

// BBB maps to itself, so converting a record twice gives the same: the first record stays BBB and
// the added AAA becomes BBB.
TEST_F(ConversionRestartTest, WithoutChainedPairsAFileThatHasChangedIsSimplyConvertedAgain) {
  Write("EMCONV.DAT", "AAABBB BBBBBB ");
  InterruptBetweenTheFiles();
  Write("CLIENT.DAT", Client("BBB") + Client("AAA"));
  ConvertAndReindex();
  EXPECT_EQ(Bytes("CLIENT.DAT"), Client("BBB") + Client("BBB"));
}

TEST_F(ConversionRestartTest, TheProgressOfAFinishedConversionDoesNotHinderTheNext) {
  Write("EMCONV.KEP", "");
  SetReadOnly("EMCONV.KEP");  // which ends the deleting behind the pairs
  ConvertAndReindex();
  ASSERT_TRUE(Exists("EMCONV.PRG"));
  AddRecord("EMCONV", "BBBCCC");
  ConvertAndReindex();
  EXPECT_EQ(Bytes("CLIENT.DAT"), Client("CCC"));
}

}  // namespace
}  // namespace zevro::test

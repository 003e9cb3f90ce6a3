/*
 * Plays keystrokes through the client maintenance program and compares the screens and stored
 * records with literal bytes. Type, Then and ThenSee only queue keys and checks, which take effect
 * in that order once Play or PlayOn runs the program, so the keys have to lead all the way out of
 * it. Rewrite acts as another station between two keys, and RacedDisk lets one in between a read
 * and a write. The second fixture adds jobs, and clients that lack some tax flags, to show when
 * flags pass from a client to its jobs.
 */
#include "clients/client_maintenance.h"

#include <map>
#include <set>

#include "records/category_files.h"
#include "records/client_files.h"
#include "suite/program_table.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

// From a new client's code to its write, with no more than is required.
constexpr char kRestOfClient[] = "<Enter>Acme<F9>1<F9>b<Enter>b<F9>";

// The offsets are spelled out, so that the tests hold the layouts to what is on file.
std::string RecordOf(int length, const std::map<int, std::string>& parts, char fill = ' ') {
  // A text that ran past the end would lengthen the record, so each offset plus its text has to
  // stay within the length.
  std::string bytes(length, fill);
  for (const auto& [offset, text] : parts) bytes.replace(offset, text.size(), text);
  return bytes;
}

// The code must have four characters, as the name follows it at offset 4. From 261 on there is one
// flag for each tax, and those left out stay blank: "Y" answers for the first tax only.
std::string Client(const std::string& code, const std::string& tax_flags) {
  return RecordOf(302, {{0, code + "Client " + code},
                        {155, "001B"},
                        {171, "C1000N"},
                        {210, "C"},
                        {219, "AA"},
                        {246, "N1000"},
                        {254, "B"},
                        {261, tax_flags}});
}

// Dots fill the bytes without a part here, so an update that disturbed one of them would show when
// whole records are compared.
std::string Job(const std::string& key, const std::string& status, const std::string& tax_flags) {
  return RecordOf(292, {{0, key}, {226, status}, {244, LeftJustified(tax_flags, 18)}}, '.');
}

// Lets another station get in between this one's read of a record and its n-th write.
struct RacedDisk : FaultyDisk {
  // Counting exclusive locks numbers the writes from 1; the && keeps other locks out of the count.
  // The other station acts before the lock is requested, so its change comes after this station's
  // read but ahead of its write.
  int Lock(int file, ByteRange range, LockKind kind, bool wait) override {
    if (kind == LockKind::kExclusive && OtherStation.contains(++Writes)) OtherStation[Writes]();
    return FaultyDisk::Lock(file, range, kind, wait);
  }

  std::map<int, std::function<void()>> OtherStation;
  int Writes = 0;
};

class ClientMaintenanceTest : public ProgramTest {
 protected:
  ClientMaintenanceTest() {
    Common.ModuleInstalledFlags.ProductionBilling = true;
    AddRecord("EMPLOYEE", "001Marta Larkspur");
    AddRecord("EMPLOYEE", "JBWJune Whitlock");
    // Tax 2 has no name. The screens show County tax as B and City tax as C, so the nameless one
    // takes neither a letter nor a flag, and these four records make three flags.
    for (const char* tax : {"1State tax", "2", "3County tax", "4City tax"}) AddRecord("PBTAX", tax);
  }

  void Play(const std::string& keys) {
    Type(keys);
    EXPECT_EQ(Run("MNTCLNT"), "ZEVMENU");
  }

  // The writes are counted from the moment the disk is made, so a test needs a fresh one for each
  // run.
  void PlayOn(RacedDisk& disk, const std::string& keys) {
    zevro::Station raced(Station().Settings, *this, disk, [this] { return Now; });
    Type(keys);
    Run([&](const ProgramCall&) { return RunClientMaintenance(CallAt(raced, Common)); });
  }

  // As another station would; without a text the record is deleted.
  void Rewrite(const FileDefinition& definition, std::string_view key, int offset = 0,
               std::string_view text = "") {
    KeyedFile file(Frame(), definition);
    AccessFile(file, FileOperation::kOpen);
    file.Record.Put(definition.Key, key);
    // The update and the delete work on the record that was read last, so it has to be found by
    // its key first.
    ASSERT_EQ(AccessFile(file, FileOperation::kGetEqual), FileStatus::kDone);
    file.Record.Put({offset, Length(text)}, text);
    ASSERT_EQ(AccessFile(file, text.empty() ? FileOperation::kDelete : FileOperation::kUpdate),
              FileStatus::kDone);
  }

  std::string NextCode() { return Records("ZEPARM").at(0).substr(2, 4); }
};

TEST_F(ClientMaintenanceTest, AddsAClientFieldByField) {
  WriteHostFile(HostPath("C/ZEVRO/IFF/FANCY.IFF"), "");
  Type("<F1><Enter>Acme<Enter>1 Main St<Enter>Suite 2<Enter>Town<Enter>Pat<Enter>Owner<Enter>");
  Type("jbw<Enter>Prompt payer<Enter>7<Enter>88<Enter>d<Enter>s");
  Then([&] {
    EXPECT_EQ(Row(4), "          │ Client code  0001                             │");
    EXPECT_EQ(Row(11), "          │ Account Exec JBW   June Whitlock              │");
    EXPECT_EQ(Row(17),
              "│ Next estimate number  0088         │ │ Detail level for Broadcast S        │");
    EXPECT_THAT(Row(1), Not(HasSubstr("(Client")));
  });
  Type("<Enter>f<Enter>95.5<Enter><Enter>17.65<Enter>y<Enter>s<Enter>l<Enter>b<Enter>e<Enter>");
  Type("y<Enter>Net 30<Enter>fancy");
  Then([&] {
    EXPECT_THAT(Row(1), testing::StartsWith("(Client 0001)"));
    EXPECT_EQ(Row(6), "         │  Fixed hourly rate     95.50                    │");
    EXPECT_EQ(Row(19), "         │ Custom format name    FANCY                     │");
  });
  Type("<Enter>y<Enter><Enter>");
  Then([&] {
    EXPECT_THAT(Row(1), testing::StartsWith("(Client 0001)"));
    EXPECT_EQ(Row(6), LeftJustified(" B. County tax", 51) + "N");
    EXPECT_EQ(Row(22), Blanks(51) + "N");
  });
  // The last answer writes the client and brings up an empty form with the next code; the
  // executive just typed must not be carried over.
  Type("y<Enter>");
  ThenSee("Client code  0002");
  ThenSee("Account Exec                                  │");
  Play("<Esc><Esc>");

  // Numbers are stored at a fixed width: 7 becomes 0007 at 172, 88 becomes 0088 at 247, and 95.5
  // becomes 95.50 after a blank in the six bytes from 159. The names jbw and fancy are stored in
  // capitals.
  EXPECT_THAT(Records("CLIENT"), ElementsAre(RecordOf(302, {{0, "0001Acme"},
                                                            {36, "1 Main St"},
                                                            {68, "Suite 2"},
                                                            {100, "Town"},
                                                            {130, "Pat"},
                                                            {155, "JBWF 95.50 17.65L0007Y"},
                                                            {177, "Prompt payer"},
                                                            {210, "S"},
                                                            {219, "EBNet 30"},
                                                            {246, "Y0088DS F"},
                                                            {261, "YNY"},
                                                            {279, "FANCY   Owner"}})));
}

TEST_F(ClientMaintenanceTest, CompletingStopsAtEachAnswerThatIsMissingOrWrong) {
  Type("<F1><Enter>Acme<F9>ZZZ<Enter>");
  ThenSee("ZZZ   * Not in Employee file *");
  Type("0<F9>");
  ThenSee("000   * Not Assigned  *");
  ThenCursorIsAt(11, 26);
  Type("<AltS>");
  ThenSee("June Whitlock");
  Type("<Enter><F9>");
  ThenCursorIsAt(5, 34);
  Type("f<F9>");
  ThenCursorIsAt(6, 34);
  // Going back from the rate to change F to B drops the 80 that was typed. In the record the six
  // bytes from 159 are then blank, and 15.00 stands in the next six.
  Type("80<Up>b<Enter>");
  ThenCursorIsAt(7, 34);
  Then([&] { EXPECT_THAT(Row(6), Not(HasSubstr("80"))); });
  Type("<F9>");
  ThenCursorIsAt(8, 34);
  Play("15<F9><Esc><Esc>");
  EXPECT_EQ(Records("CLIENT").at(0).substr(155, 22), "001B       15.00C1000N");
}

TEST_F(ClientMaintenanceTest, ACustomFormatMustBeAPlainNameInTheFormatDirectory) {
  Rewrite(kBillingControlFile, "1", 236, "HOUSE");
  // These files give refused names something to find: ..\OK would reach the one above the
  // directory and SUB\OK the one below it, so such names are refused for their form and not for a
  // missing file.
  for (const char* file : {"IFF/OK.IFF", "IFF/SUB/OK.IFF", "OK.IFF"}) {
    WriteHostFile(HostPath("C/ZEVRO") / file, "");
  }
  Type(std::string("<F1>") + kRestOfClient);
  ThenSee("Custom format name    HOUSE");
  for (const std::string name : {"..\\OK", "../OK", "SUB\\OK", ".\\OK", "C:OK", "O*", "OK.IFF"}) {
    Type(name + "<F9>");
    ThenCursorIsAt(19, 34);
  }
  Play(" ok<F9><Esc><Esc>");
  EXPECT_EQ(Trim(Records("CLIENT").at(0).substr(279, 8)), "OK");
}

TEST_F(ClientMaintenanceTest, TheCounterFollowsTheCodeThatWasTyped) {
  // The cases build on each other, as the counter is kept between runs. Code 500 moves it to 0501,
  // and 12 takes it back to 0013. Only leading digits count, so 34AB gives 0035 and 1E3 gives
  // 0002. Code 9989 still gives 9990, but 9990 itself and ACME, which has no digits, leave the
  // counter alone.
  const std::pair<std::string, std::string> cases[] = {
      {"500", "0501"},  {"12", "0013"},   {"9989", "9990"}, {"34AB", "0035"},
      {"9990", "0035"}, {"ACME", "0035"}, {"1E3", "0002"},
  };
  for (const auto& [code, next] : cases) {
    Play("<F1>" + code + kRestOfClient + "<Esc><Esc>");
    EXPECT_EQ(NextCode(), next) << code;
  }
  EXPECT_EQ(Records("CLIENT").size(), std::size(cases));
}

TEST_F(ClientMaintenanceTest, TheCounterMovesOnlyWhenTheClientIsWritten) {
  AddRecord("CLIENT", Client("0012", ""));
  Type(std::string("<F1>12") + kRestOfClient);
  ThenSee("Record already exists.");
  Type("<Esc>");
  Then([&] { EXPECT_EQ(NextCode(), "0001"); });
  Play("13<F9><Esc><Esc>");
  EXPECT_EQ(NextCode(), "0014");
  EXPECT_THAT(Records("CLIENT"),
              ElementsAre(testing::StartsWith("0012"), testing::StartsWith("0013")));
}

TEST_F(ClientMaintenanceTest, TheCounterIsWrittenAgainWhenAnotherStationCameFirst) {
  RacedDisk disk;
  // The counter's write, which follows the two of the client's insert.
  disk.OtherStation[3] = [&] { Rewrite(kParameterFile, "01", 2, "0777kept"); };
  PlayOn(disk, std::string("<F1>") + kRestOfClient + "<Esc><Esc>");
  // The second attempt keeps the other station's text but not its 0777: the counter becomes 0002
  // because the client just written is 0001.
  EXPECT_THAT(Records("ZEPARM"), ElementsAre("010002kept    "));
}

TEST_F(ClientMaintenanceTest, AnEmptyParameterFileIsReported) {
  Rewrite(kParameterFile, "01");
  Type("<F1>");
  ThenSee("Error 252");
  Play("<Esc>");
}

TEST_F(ClientMaintenanceTest, AChangeKeepsOtherModulesBytesAndFillsAnswersThatAreMissing) {
  std::string client = Client("0001", "YNYY");
  // No answer of this form is kept in these bytes, so the update has to carry them over exactly as
  // they were read.
  for (const int kept : {209, 211, 215, 216, 218, 253, 255, 260}) client[kept] = '\xF0';
  std::string old = client;
  // Blank answers come back with their defaults, here A, A and N. The fourth tax flag, which has
  // no tax, is blanked.
  old[219] = old[220] = old[246] = ' ';
  AddRecord("CLIENT", old);
  Play("<F4><F9><F2><Enter>Renamed<F9><Esc><Esc>");
  client.replace(4, 11, "Renamed    ").replace(261, 4, "YNY ");
  EXPECT_THAT(Records("CLIENT"), ElementsAre(client));
}

TEST_F(ClientMaintenanceTest, ASearchOnATaxFlagCountsANewTaxAsApplying) {
  // Only client 0002 lacks the third flag, the one for City tax. A search for Y there finds it
  // alone, since the other two hold an N.
  for (const auto& client : {Client("0001", "YYN"), Client("0002", "NN"), Client("0003", "YYN")}) {
    AddRecord("CLIENT", client);
  }
  Type("<F4><PgDn><PgDn><Enter><Enter>y<F9>");
  ThenSee("Client 0002");
  ThenSee("001   Marta Larkspur");
  Type("<PgUp>");
  Then([&] { EXPECT_EQ(Row(7), LeftJustified(" C. City tax", 51) + "Y"); });
  Type("<F5>");
  ThenSee("There is no next record.");
  Play(" <Esc><Esc>");
  EXPECT_EQ(Records("CLIENT").at(1), Client("0002", "NN"));
}

// Each client lacks the flags of the last two taxes.
class JobTaxRulesTest : public ClientMaintenanceTest {
 protected:
  JobTaxRulesTest() {
    for (const std::string code : {"0001", "0002", "0003"}) AddRecord("CLIENT", Client(code, "Y"));
    for (const std::string& job : Jobs({})) AddRecord("JOB", job);
  }

  // The job file, with these flags in the jobs that are named.
  static std::vector<std::string> Jobs(const std::set<std::string>& updated,
                                       const std::string& flags = "NYY") {
    std::vector<std::string> jobs;
    // A key is the client's code and a job number of four digits. Client 0002 has no jobs, and
    // those of 0003 are the last in the file.
    for (const std::string key : {"00011000", "00011001", "00011002", "00031000", "00031001"}) {
      // An updated job keeps its own N for the first tax and takes only the flags it lacked: NYY
      // if the client's new ones are both Y, NNY if the second was answered with n.
      jobs.push_back(Job(key, key == "00011001" ? "C" : "O", updated.contains(key) ? flags : "N"));
    }
    return jobs;
  }
};

TEST_F(JobTaxRulesTest, ReachesEveryOpenJobOfTheClientAndNoOther) {
  Type("<F4>1<F9><F2><PgDn><PgDn><Enter>n<F9>x");
  Then([&] { EXPECT_EQ(Row(23), Blanks(19) + "Update Job records with New Tax Rules ? X"); });
  Play("<Enter><Esc><Esc>");
  EXPECT_EQ(Records("CLIENT").at(0), Client("0001", "YNY"));
  EXPECT_EQ(Records("JOB"), Jobs({"00011000", "00011002"}, "NNY"));

  // One without jobs, and then the one whose jobs end the file, which is asked only once.
  Play("<F4>2<F9><F2><F9>y<F7><F2><PgDn><PgDn><Enter>n<F9>Y<F2><F9><Esc><Esc>");
  EXPECT_EQ(Records("JOB"), Jobs({"00011000", "00011002", "00031000", "00031001"}, "NNY"));
}

TEST_F(JobTaxRulesTest, LeavesTheJobsAloneUnlessAChangeIsWrittenWithAYes) {
  // The yes comes before the write, which then fails because code 0003 is taken, so the jobs must
  // still be untouched.
  Type("<F4>1<F9><F2>3<F9>y");
  ThenSee("Record already exists.");
  Type("<Esc>1<F9>n<Esc>");

  // The other station has answered for the new taxes, so the second attempt asks nothing.
  Type("<F4>3<F9><F2><F9>");
  // This runs while the question waits for its answer, so the y leads to the write of a record
  // that has changed since it was read.
  Then([&] { Rewrite(kClientFile, "0003", 261, "YNN"); });
  Type("y");
  ThenSee("Another station has changed this record.");
  Type(" <F9><Esc>");

  // After this change of code the view shows client 0001, which is deleted without its jobs.
  Play("<F4>2<F9><F7><F8><F2>4<F9>y<F3>y<Enter><Esc><Esc>");
  EXPECT_THAT(Records("CLIENT"), ElementsAre(Client("0003", "YNN"), testing::StartsWith("0004")));
  EXPECT_EQ(Records("JOB"), Jobs({}));
}

TEST_F(JobTaxRulesTest, AJobThatAnotherStationChangesOrDeletesMeanwhileIsReadAgain) {
  RacedDisk disk;
  // Write 1 is the client's own, write 2 is for job 00011000 and write 3 for 00011002, as the
  // closed job between them is not written.
  disk.OtherStation[2] = [&] { Rewrite(kJobFile, "00011000"); };
  disk.OtherStation[3] = [&] { Rewrite(kJobFile, "00011002", 55, "New title"); };
  PlayOn(disk, "<F4>1<F9><F2><F9>y<Esc><Esc>");

  std::vector<std::string> jobs = Jobs({"00011002"});
  // The title goes in before the first job is erased, since index 2 means 00011002 only while the
  // list is complete.
  jobs[2].replace(55, 9, "New title");
  jobs.erase(jobs.begin());
  EXPECT_EQ(Records("JOB"), jobs);
}

TEST_F(JobTaxRulesTest, WithoutProductionBillingNothingIsAskedAndItsFilesAreNotNeeded) {
  Common.ModuleInstalledFlags.ProductionBilling = false;
  // The fixture has already filled these files, so they can only be removed here. The client's
  // missing flags still become Y, without a question.
  for (const char* file : {"JOB.DAT", "PBCONTRL.DAT"}) std::filesystem::remove(DataFile(file));
  Play("<F4>1<F9><F2><F9><Esc><Esc>");
  EXPECT_EQ(Records("CLIENT").at(0), Client("0001", "YYY"));
}

}  // namespace
}  // namespace zevro::test

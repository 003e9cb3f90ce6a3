/*
 * Runs the programs that make ZEJOB and ZEVENDOR anew from JOB and APVENDOR, and the re-indexing
 * program VNQREIDX, both from the menu and as from a shell. The fixture adds the source records
 * out of key order and puts outdated ones into the targets, so that old contents cannot pass for a
 * result. TitleOf and VendorOf cut the expected record out of a source record. StartFromTheShell
 * has to come before each Run that is to count as a start from the shell.
 */
#include "support/tmux_session.h"
#include "utility_test.h"

namespace zevro::test {
namespace {

using namespace std::string_literals;
namespace definition = index_definition_record;

// No two neighbouring fields look alike, and some bytes are no text.
std::string SourceRecord(const std::string& key, int length) {
  // Behind the key, each byte follows from its own offset modulo 251, so offset 250 gives 250 and
  // offset 251 gives 0. A field cut from the wrong place therefore shows.
  std::string record = key;
  while (Length(record) < length) record += CharacterOf(Length(record) % 251);
  return record;
}

std::string TitleOf(const std::string& job) {
  // The fields are not in the order of the source: the two bytes at offset 231 come before the
  // four at 227. Together they make 64 bytes.
  return job.substr(0, 8) + job.substr(55, 50) + job.substr(231, 2) + job.substr(227, 4);
}

std::string VendorOf(const std::string& payable) {
  return payable.substr(0, 109) + payable.substr(177, 11) + payable.substr(267, 5);
}

class RebuildTest : public UtilityTest {
 protected:
  RebuildTest() {
    AddRecords("JOB", {LaterJob, Job});
    AddRecords("APVENDOR", {LaterVendor, Vendor});
    AddRecord("ZEJOB", "00000000Out of date");
    AddRecord("ZEVENDOR", "0000Out of date");
  }

  void StartFromTheShell(const std::string& command_line) {
    // The right side is complete before the assignment, so the data path survives while the other
    // members go back to their defaults.
    Common = {.DataPath = Common.DataPath};
    Station().CommandLine = command_line;
    Station().Failed = false;
  }

  const std::string Job = SourceRecord("10011000", 292);
  const std::string LaterJob = SourceRecord("10021000", 292);
  const std::string Vendor = SourceRecord("V001", 333);
  const std::string LaterVendor = SourceRecord("V002", 333);
};

TEST_F(RebuildTest, BothFilesAreMadeAnewInKeyOrderAndAreOnTheDisk) {
  EXPECT_EQ(Run("ZEFJOB"), "ZEVMENU");
  EXPECT_THAT(Row(1), HasSubstr("Recreate Production Billing Job Title History File"));
  EXPECT_EQ(Row(12), Blanks(35) + "Record # 2");
  Common.ReturnProgram = "";
  EXPECT_EQ(Run("ZEFVEND"), "");

  Disk.LoseUnflushed();
  EXPECT_EQ(Bytes("ZEJOB.DAT"), TitleOf(Job) + TitleOf(LaterJob));
  EXPECT_EQ(Bytes("ZEVENDOR.DAT"), VendorOf(Vendor) + VendorOf(LaterVendor));
  EXPECT_THAT(Records("ZEVENDOR"), ElementsAre(VendorOf(Vendor), VendorOf(LaterVendor)));
}

TEST_F(RebuildTest, DuplicateKeysAreLeftOutAndTheCountDoesNotWrap) {
  std::string jobs;
  // 33,000 is more than 32,767, the largest signed number of 16 bits. The keys 10010000 to
  // 10042999 begin with 1001 to 1004, so a key of four characters leaves four records.
  for (int job = 0; job < 33'000; ++job) jobs += SourceRecord(std::to_string(10010000 + job), 292);
  Write("JOB.DAT", jobs);
  Redefine("ZEJOB", definition::kFirstKeyNumber.Next(2), "4");  // the client code alone
  Run("ZEFJOB");
  EXPECT_THAT(Row(12), testing::EndsWith("Record # 33000"));
  EXPECT_THAT(Records("ZEJOB"), testing::SizeIs(4));
}

TEST_F(RebuildTest, AFailureIsReportedAsTheRecordManagerGaveItAndLeavesTheOldFile) {
  const auto before = Files(".DAT");
  for (const char* program : {"ZEFJOB", "ZEFVEND"}) {
    // The suffix s makes this a comparison of texts; without it two pointers would be compared.
    const std::string target = program == "ZEFJOB"s ? "ZEJOB.DAT" : "ZEVENDOR.DAT";
    SetReadOnly(target);
    ThenDismissError(75, target);
    EXPECT_EQ(Run(program), "ZEVMENU");
  }

  Redefine("ZEVENDOR", definition::kFileName, "OTHER");
  StartFromTheShell("");
  ThenDismissError(244, "ZEIDX has no definition of ZEVENDOR.");
  EXPECT_EQ(Run("ZEFVEND"), "");
  EXPECT_TRUE(Station().Failed);
  for (const char* name : {"ZEJOB.DAT", "ZEVENDOR.DAT"}) EXPECT_EQ(Bytes(name), before.at(name));
}

TEST_F(RebuildTest, AKeyDefinitionEndsWithACountOfZeroOrItsLastNumber) {
  const auto header_for = [&](const std::string& numbers) {
    Redefine("ZEJOB", {definition::kFirstKeyNumber.Offset, 320}, numbers);
    KeyedFile definitions(Frame(), kIndexDefinitionFile);
    AccessFile(definitions, FileOperation::kOpen);
    return BuildIndexHeader(definitions, "ZEJOB").Bytes();
  };
  // Each number takes four characters. The first key has 2 parts, at 1 and at 5, both of length 4;
  // the second has 1 part, at 9, of length 3. The 0 ends the list, so the last three numbers are
  // ignored. In the header a position takes two bytes, the low one first.
  EXPECT_EQ(header_for("   2   1   4   5   4   1   9   3   0   1   1   1").substr(51, 15),
            "\x40\0\0\2\1\0\4\5\0\4\1\x09\0\3\0"s);

  std::string keys;
  // 25 keys of three numbers make 75, and five more fill the 80 places in 320 characters, so this
  // definition ends without a zero.
  for (int key = 0; key < 25; ++key) keys += "000100010001";
  EXPECT_EQ(header_for(keys + "00020001000100020007").substr(154, 8), "\2\1\0\1\2\0\7\0"s);
  // Errors are a count of 3 with room for only two parts, a definition without a key, and a part
  // of length 0.
  for (const std::string& numbers : {keys + "00030001000100020007", ""s, "000100010000"s}) {
    EXPECT_THAT([&] { header_for(numbers); }, RaisesError(244)) << numbers;
  }
}

TEST_F(RebuildTest, FromTheShellItMakesItsOwnContext) {
  StartFromTheShell("");
  EXPECT_EQ(Run("ZEFJOB"), "");
  EXPECT_FALSE(Station().Failed);
  EXPECT_EQ(ColourAt(1, 40), (Colour{14, 0}));
  EXPECT_EQ(Common.SharedContext.Bytes(),
            "\0"s + "999" + Repeated('\1', 35) + Blanks(18) + "\0 \0\0"s +
                "\x0E\0\x0E\1\x08\x0F\0\x0F\1\x0F\4\0\4\0"s + Blanks(30) + "\1\0\0 \0 \0 \0 \0 "s +
                Repeated('\0', 56) + "\x1F\x2E\x26\x75\0\0\0\0\0\1\0"s + Blanks(15) +
                Repeated('\0', 86) + Blanks(99));

  Configure("display = monochrome");
  StartFromTheShell("");
  Run("ZEFVEND");
  EXPECT_EQ(ColourAt(1, 40), (Colour{15, 0}));
}

TEST_F(RebuildTest, FromTheShellItNeedsTheRecordManagerAtTheInterruptNamed) {
  // Without a usable number the program looks at 124. So 256 and 12A still find a record manager
  // there, while an empty line and "x 125" miss one that is at 125.
  const struct {
    int LoadedAt;
    const char* CommandLine;
    bool Runs;
  } cases[] = {{124, "125", false}, {124, "256", true},       {124, "12A", true},
               {125, "", false},    {125, " 125 more", true}, {125, "x 125", false}};
  for (const auto& [loaded_at, command_line, runs] : cases) {
    SCOPED_TRACE(command_line);
    Configure("record_manager_interrupt = " + std::to_string(loaded_at));
    Write("ZEJOB.DAT", "");
    StartFromTheShell(command_line);
    if (!runs) ThenSee("CANNOT RUN..... NDXKEEPR NOT LOADED.   Press any key.");
    if (!runs) Type("x");
    EXPECT_EQ(Run("ZEFJOB"), "");
    EXPECT_EQ(Bytes("ZEJOB.DAT").empty(), !runs);
    EXPECT_EQ(Station().Failed, !runs);
  }
}

TEST_F(RebuildTest, TheProgramLinksWorkOnTheShellsDirectoryWithoutAStation) {
  const std::string programs = ShellQuoted(ZEVRO_BIN);
  // If ZEFJOB fails, && skips ZEFVEND and the echo shows the status of ZEFJOB, so a 0 means that
  // both have succeeded.
  TmuxSession shell("unset ZEVRO_STATION; cd " + ShellQuoted(DataFile("").string()) + " && " +
                    programs + "/ZEFJOB && " + programs + "/ZEFVEND 124; echo ended with $?");
  ASSERT_TRUE(shell.WaitFor("ended with 0"));
  EXPECT_EQ(Bytes("ZEJOB.DAT"), TitleOf(Job) + TitleOf(LaterJob));
  EXPECT_EQ(Bytes("ZEVENDOR.DAT"), VendorOf(Vendor) + VendorOf(LaterVendor));
}

using ReindexProgramTest = RebuildTest;

TEST_F(ReindexProgramTest, FromTheMenuItMendsEveryFileAndPagesThroughTheProblems) {
  for (const char* index : {"ZEIDX.IDX", "JOB.IDX"}) std::filesystem::remove(DataFile(index));
  std::string vendors;
  // Halving the places 0 to 39 gives each number from 0 to 19 twice, which makes 20 problems. As
  // text, 0 sorts first and 9 last, behind 19.
  for (int place = 0; place < 40; ++place) vendors += LeftJustified(std::to_string(place / 2), 333);
  Write("APVENDOR.DAT", vendors);
  // A control file name left in Common must not limit a start from the menu, which takes every
  // file.
  Common.ReindexControlName = "LEFTOVER.CTL";
  Type("r");
  ASSERT_EQ(Run("ZEVMENU"), "VNQREIDX");
  ThenSee("APVENDOR: Several records have the key \"0   \".");
  Type(" ");
  ThenSee("APVENDOR: Several records have the key \"9   \".");
  Type(" ");
  EXPECT_EQ(Run("VNQREIDX"), "ZEVMENU");
  EXPECT_THAT(Records("JOB"), ElementsAre(Job, LaterJob));
}

TEST_F(ReindexProgramTest, ItGoesOnAfterAFailureAndAlwaysLoadsTheNextProgram) {
  Common.NextProgram = "ZEFEMCNV";
  Common.ReindexControlName = "BATCH.CTL";
  ThenDismissError(53, "BATCH.CTL");
  EXPECT_EQ(Run("VNQREIDX"), "ZEFEMCNV");

  for (const char* index : {"CLIENT.IDX", "JOB.IDX"}) std::filesystem::remove(DataFile(index));
  // NOSUCH comes first, so that JOB shows the run going on after a failure. CLIENT is not listed,
  // so its index must stay missing.
  Write("BATCH.CTL", "NOSUCH\r\nJOB\r\n");
  ThenSee("NOSUCH: ZEIDX has no definition");
  ThenSee("Indexes recreated: 1 of 2");
  Type(" ");
  EXPECT_EQ(Run("VNQREIDX"), "ZEFEMCNV");
  EXPECT_TRUE(Exists("JOB.IDX") && !Exists("CLIENT.IDX"));
}

}  // namespace
}  // namespace zevro::test

/*
 * Runs the conversion of employee codes on a folder that two stations share, and checks which
 * records, employees and files it changes and when others may log on. A test writes data and
 * pairs, queues the keys and the expected screens, and only then calls Run, which uses up that
 * script. ZEFEMCNV returns the name of the next program: VNQREIDX re-indexes and hands back to
 * ZEFEMCNV, until this returns ZEVMENU. Tests with a table of their own call ConvertEmployeeCodes
 * through RunOver.
 */
#include <set>

#include "records/control_file.h"
#include "suite/operator_setup.h"
#include "utilities/utility_programs.h"
#include "utility_test.h"

namespace zevro::test {
namespace {

using testing::SizeIs;
namespace definition = index_definition_record;

constexpr char kPastTheWarnings[] = "<Enter> ";

// A base class of its own, because bases are constructed in the order of their list: the folder
// has to exist before UtilityTest gets its path, and a member would come too late.
struct SharedFolder {
  TemporaryFolder Share;
};

// On a network, with a second station that nobody uses yet.
class ConversionTest : protected SharedFolder, public UtilityTest {
 protected:
  ConversionTest() : UtilityTest({.Share = Share.Path(), .Terminal = 1}) {
    AddRecords("EMPLOYEE", {"AAAAda", "BBBBen", "CCCCy", "SAMSam"});
    // The pairs form a chain that must not be followed twice: AAA ends as BBB and not as CCC. SAM
    // maps to itself.
    AddRecords("EMCONV", {"AAABBB", "BBBCCC", "SAMSAM"});
    AddRecord("CLIENT", Client("AAA"));
  }

  static std::string Client(const std::string& code) {
    // The AAA at positions 5 to 7 is no code for the conversion and has to stay; only the one at
    // position 156 may change.
    return RecordWith(302, {{1, "1001AAA"}, {156, code}});
  }

  bool OthersCanLogOn() {
    // Tries the lock of the control file from the second station; null means that the conversion
    // keeps others out.
    return RtLockFileSet(Other.Station(), Common.DataPath + std::string(kControlFileName)) !=
           nullptr;
  }

  std::string RunOver(const std::vector<TableEntry>& table) {
    return Run([&](const ProgramCall& call) { return ConvertEmployeeCodes(call, table); });
  }

  // Both files of EMCONV, data and index, must still be there, so that the same pairs can be tried
  // again once the cause is gone.
  void ExpectErrorBeforeAnyChange(int number, const std::string& text) {
    Type(kPastTheWarnings);
    ThenDismissError(number, text);
    EXPECT_EQ(Run("ZEFEMCNV"), "ZEVMENU");
    EXPECT_THAT(Records("CLIENT"), ElementsAre(Client("AAA")));
    EXPECT_THAT(EmployeeCodes(), SizeIs(4));
    EXPECT_THAT(Files("EMCONV"), SizeIs(2));
    EXPECT_TRUE(OthersCanLogOn());
  }

  // Every file of the data path that holds records, with its bytes.
  std::map<std::string, std::string> DataFiles() const {
    std::map<std::string, std::string> files = Files(".DAT");
    files.merge(Files(".IDX"));
    return files;
  }

  // Through the warnings, the completion notice and the re-indexing, back to the menu.
  void ConvertAndReindex() {
    // All keys are for the first call: Enter and a blank for the warnings, a blank for the
    // completion notice. One operand must be a std::string, since two literals cannot be added.
    Type(kPastTheWarnings + std::string(" "));
    ASSERT_EQ(Run("ZEFEMCNV"), "VNQREIDX");
    ASSERT_EQ(Run("VNQREIDX"), "ZEFEMCNV");
    ASSERT_EQ(Run("ZEFEMCNV"), "ZEVMENU");
  }

  void Show(const ScreenImage&) override {
    if (WhenShown) WhenShown();
  }

  std::function<void()> WhenShown;
  TestStation Other{{.Share = Share.Path(), .Terminal = 2}};
};

TEST_F(ConversionTest, ConvertsEveryFileAndKeepsOthersOutUntilTheyAreReindexed) {
  // Each record has the code at its file's positions, and an "AAA" at the end that is none.
  const std::map<std::string, std::vector<int>> positions = {
      {"JOB", {9}},       {"PBMASTER", {37, 131}}, {"PBLOG", {38, 132}}, {"PBLOG999", {38, 132}},
      {"PBRATES", {10}},  {"PBTIMADJ", {38}},      {"PBTRINT", {12}},    {"MBTYPE", {61}},
      {"MBAPPRVD", {17}}, {"THMASTER", {12}},      {"THDAUDT", {12}},    {"JTMASTER", {21}},
      {"JEMASTER", {55}}, {"JEAUDIT2", {13}},      {"JEBILEST", {12}},   {"JTICK", {40}}};
  // Each record starts with its own offset in the file, such as 0, 256, 512 and 768, which keeps
  // the keys distinct. The AAA that must stay takes the last three bytes, from position 254 in a
  // record of 256.
  const auto data_of = [&](const std::string& name, const std::vector<std::string>& codes) {
    const int length = name == "JOB" ? 292 : 256;
    std::string data;
    for (const std::string& code : codes) {
      std::map<int, std::string> texts = {{1, std::to_string(data.size())}, {length - 2, "AAA"}};
      for (const int position : positions.at(name)) texts[position] = code;
      data += RecordWith(length, texts);
    }
    // A last record of zero bytes holds no code of a pair and has to come through unchanged.
    return data + Repeated('\0', length);
  };
  for (const auto& [name, places] : positions) {
    Write(name + ".DAT", data_of(name, {"AAA", "BBB", "CCC", "SAM"}));
  }
  AddRecord("ZEDEPT", RecordWith(31, {{1, "01"}, {29, "BBB"}}));
  // These bytes are no index. The conversion must leave this file alone, while CLIENT.IDX goes
  // until the re-indexing.
  Write("PBLOG.IDX", "not ours");
  // A directory whose name looks like that of a PBLOG data file is passed over; in the place of
  // JTICK.DAT a directory is an error, as a test below shows.
  std::filesystem::create_directory(DataFile("PBLOGDIR.DAT"));

  Type("o");
  ASSERT_EQ(Run("ZEVMENU"), "ZEFEMCNV");
  Then([&] { EXPECT_FALSE(OthersCanLogOn()); });
  Type(kPastTheWarnings);
  ThenSee("Conversion has completed!  Press a key to begin reindexing converted files.");
  Type(" ");
  ASSERT_EQ(Run("ZEFEMCNV"), "VNQREIDX");
  EXPECT_EQ(Common.ReindexMarker, "ZEFEMCNV\x01\x11\xFF");
  EXPECT_THAT(SplitLines(Bytes("ZEFEMCNV.CTL")), AllOf(SizeIs(16), testing::Contains("JTICK")));
  EXPECT_FALSE(Exists("CLIENT.IDX"));
  ASSERT_EQ(Run("VNQREIDX"), "ZEFEMCNV");
  // Re-indexing alone lets nobody in: the lock goes with the last call of ZEFEMCNV.
  EXPECT_FALSE(OthersCanLogOn());
  EXPECT_EQ(Run("ZEFEMCNV"), "ZEVMENU");
  EXPECT_TRUE(OthersCanLogOn());
  EXPECT_EQ(Common.ReindexMarker, "");

  for (const auto& [name, places] : positions) {
    EXPECT_EQ(Bytes(name + ".DAT"), data_of(name, {"BBB", "CCC", "CCC", "SAM"})) << name;
  }
  EXPECT_THAT(Records("CLIENT"), ElementsAre(Client("BBB")));
  EXPECT_EQ(Records("ZEDEPT").at(0).substr(28, 3), "CCC");
  EXPECT_THAT(EmployeeCodes(), ElementsAre("BBB", "CCC", "SAM"));
  EXPECT_EQ(Bytes("PBLOG.IDX"), "not ours");
  EXPECT_THAT(Files("EMCONV"), IsEmpty());
  EXPECT_FALSE(Exists("ZEFEMCNV.CTL"));

  ThenSee("There are no employee codes to convert.");
  Then([&] { EXPECT_TRUE(OthersCanLogOn()); });
  Type("<Esc>");
  EXPECT_EQ(Run("ZEFEMCNV"), "ZEVMENU");
}

// Each set of pairs alone, with the employee of every code that it names on file beforehand.
TEST_F(ConversionTest, NoEmployeeIsDeletedWhomAConvertedRecordNames) {
  // An old code loses its employee only if it is not also the new code of some pair. With 010011
  // and 011020, 010 goes, while 011 stays because the records of 010 now name it.
  const struct {
    std::vector<std::string> Pairs;
    std::vector<std::string> Kept;  // of the codes that the pairs name
  } cases[] = {
      {{"001002", "002001"}, {"001", "002"}},  // a swap
      {{"010011", "011020"}, {"011", "020"}},  // a chain
      {{"030032", "031032"}, {"032"}},         // a merge of two codes into one
      {{"040040", "041040"}, {"040"}},         // equal codes, and another code merged into them
  };
  for (const auto& name : Files("EMCONV")) std::filesystem::remove(DataFile(name.first));
  for (const auto& [pairs, kept] : cases) {
    SCOPED_TRACE(pairs.front());
    std::set<std::string> codes;
    // A set, because pairs can name a code twice: 030032 and 031032 give 030, 031 and 032, and
    // each gets one employee and one client.
    for (const std::string& pair : pairs) codes.insert({pair.substr(0, 3), pair.substr(3)});
    for (const std::string& code : codes) {
      AddRecord("EMPLOYEE", code + "Someone");
      AddRecord("CLIENT", RecordWith(302, {{1, "2" + code}, {156, code}}));
    }
    AddRecords("EMCONV", pairs);
    ConvertAndReindex();

    const std::vector<std::string> employees = EmployeeCodes();
    for (const std::string& client : Records("CLIENT")) {
      EXPECT_THAT(employees, testing::Contains(client.substr(155, 3))) << client.substr(0, 4);
    }
    std::vector<std::string> left;
    std::ranges::copy_if(codes, std::back_inserter(left), [&](const std::string& code) {
      return std::ranges::count(employees, code);
    });
    EXPECT_EQ(left, kept);
  }
}

// EMCONV can be written by other means than "zevro load", which refuses these as well.
TEST_F(ConversionTest, APairThatIsNoCodeIsRefusedByNameBeforeAnythingChanges) {
  using namespace std::string_literals;
  // One literal is split behind \x1B because a hexadecimal escape takes in every hexadecimal digit
  // that follows, here the 1. The suffix s keeps the zero bytes, at which a plain literal would
  // end.
  const struct {
    std::string Pair;
    std::string Named;
  } cases[] = {
      {"001", R"(EMCONV holds the pair "001" to "   ", whose new code is blank.)"},
      {"   JBW", R"(EMCONV holds the pair "   " to "JBW", whose old code is blank.)"},
      {"001\0\0\0"s, R"(EMCONV holds the pair "001" to "<0><0><0>", whose new code holds a)"},
      {"0\x1B"
       "1JBW",
       R"(EMCONV holds the pair "0<27>1" to "JBW", whose old code holds a)"},
  };
  for (const auto& [pair, named] : cases) {
    SCOPED_TRACE(named);
    AddRecord("EMCONV", pair);
    const auto before = DataFiles();
    ThenDismissError(99, named);
    EXPECT_EQ(Run("ZEFEMCNV"), "ZEVMENU");
    EXPECT_TRUE(DataFiles() == before) << "a data file has changed";
    EXPECT_TRUE(OthersCanLogOn());
    // The refused pair has to go together with its index, or the next case would be refused
    // because of this one.
    std::filesystem::remove(DataFile("EMCONV.DAT"));
    std::filesystem::remove(DataFile("EMCONV.IDX"));
  }
}

TEST_F(ConversionTest, RefusesWhileAnotherOperatorIsOnAndChangesNothingWhenDeclined) {
  SetOperator(Frame(), {.Id = "AB1", .Name = "Anne"}, [] { return "pw"; });
  Type("999<Enter>sesame<F9>");
  Run("ZEVLOGON");
  Other.Type("ab1<Enter>pw<F9>");
  Other.Run("ZEVLOGON");
  ThenSee(" All other Zevro users must log out of Zevro before conversion.  Press <Esc>.");
  // The other operator logs off while the message is still up. This run ends all the same, but the
  // runs below no longer meet the refusal.
  Then([&] { EXPECT_EQ(Other.Run("ZEVLOGOF"), "ZEVLOGON"); });
  Type("<Esc>");
  EXPECT_EQ(Run("ZEFEMCNV"), "ZEVMENU");

  for (const char* keys : {"x<Esc>", "<Enter><Esc>"}) {
    Type(keys);
    EXPECT_EQ(Run("ZEFEMCNV"), "ZEVMENU");
    EXPECT_EQ(Row(25), "Escaping...");
    EXPECT_TRUE(OthersCanLogOn());
  }
  EXPECT_THAT(Records("CLIENT"), ElementsAre(Client("AAA")));
  EXPECT_THAT(Records("EMCONV"), ElementsAre("AAABBBI", "BBBCCCI", "SAMSAMI"));
}

TEST_F(ConversionTest, WhatCanBeForeseenIsAnErrorBeforeTheFirstChange) {
  Write("PBLOG1.DAT", RecordWith(256, {{38, "AAA"}}));
  SetReadOnly("PBLOG1.DAT");
  ExpectErrorBeforeAnyChange(75, "PBLOG1.DAT");
  std::filesystem::remove(DataFile("PBLOG1.DAT"));

  // This directory stays for the rest of the test; the errors below are reported in spite of it,
  // so they are found earlier.
  std::filesystem::create_directory(DataFile("JTICK.DAT"));
  ExpectErrorBeforeAnyChange(75, "JTICK.DAT");

  for (const char* length : {"0000", "-256"}) {
    Redefine("JEBILEST", definition::kRecordLength, length);
    ExpectErrorBeforeAnyChange(99, "no record length for JEBILEST");
  }
  Redefine("MBTYPE", definition::kFileName, "OTHER");
  ExpectErrorBeforeAnyChange(99, "no record length for MBTYPE");
}

TEST_F(ConversionTest, TheTableAndThePairsHaveLimits) {
  ThenDismissError(91, "too long");
  RunOver(std::vector<TableEntry>(101, {"CLIENT", {156}}));
  ThenDismissError(92, "CLIENT");
  RunOver({{"CLIENT", {}}});

  std::string pairs;
  // The codes 100 to 349 give exactly 250 pairs of seven bytes, which are accepted; the pair added
  // afterwards is the 251st.
  for (int code = 100; code < 350; ++code) pairs += std::to_string(code) + "NEW ";
  Write("EMCONV.DAT", pairs);
  ThenSee("STRONGLY RECOMMENDED");
  Type("<Esc>");
  Run("ZEFEMCNV");
  AddRecord("EMCONV", "350NEW");
  ThenDismissError(99, "more than 250 pairs");
  Run("ZEFEMCNV");
}

// The drive has no room for the copy of the second file.
TEST_F(ConversionTest, AFailureAfterTheFirstChangeDeletesNothingAndKeepsOthersOut) {
  // 4,000 records of 256 bytes take 1,024,000 bytes, so the file and its copy would need
  // 2,048,000, more than the capacity set below. The copy of CLIENT still fits, which puts the
  // failure behind the first change.
  Write("PBLOG1.DAT", RecordWith(4'000 * 256, {{38, "AAA"}}));
  Configure("drive.F.capacity = 1900000");
  Type(kPastTheWarnings);
  ThenDismissError(61, "PBLOG1.DAT");
  EXPECT_EQ(Run("ZEFEMCNV"), "ZEVMENU");
  EXPECT_EQ(Bytes("CLIENT.DAT"), Client("BBB"));
  EXPECT_THAT(EmployeeCodes(), SizeIs(4));
  EXPECT_THAT(Records("EMCONV"), SizeIs(3));
  EXPECT_FALSE(OthersCanLogOn());
}

TEST_F(ConversionTest, CountsBeyondFiveDigitsAndLeavesWhatIsNoWholeCodeOrRecord) {
  // 100,000 equal records and the one with SAM make 100,001; the six bytes at the end are no whole
  // record and are not counted.
  const auto records = [](const std::string& record) {
    std::string data;
    for (int count = 0; count < 100'000; ++count) data += record;
    return data + "SAMSAMAA" + "AAAAAA";
  };
  Write("BIG1.DAT", "AAAxxxAA");
  Write("BIG2.DAT", records("AAAAAAAA"));
  // A record of 8 bytes has whole codes at 1 and 4, but only two bytes from 7 on, so AAAAAAAA
  // becomes BBBBBBAA.
  const std::vector<TableEntry> table = {{".BIG?*8", {1, 4, 7}}};

  // The completion notice covers the counts at once, so they are noted whenever they are drawn.
  std::vector<std::string> shown;
  WhenShown = [&] {
    if (Shows("Updating employee file...")) shown = {Row(10), Row(12), Row(14), Row(16)};
  };
  Type(kPastTheWarnings + std::string(" "));
  EXPECT_EQ(RunOver(table), "ZEVMENU") << "there is nothing to re-index";
  // Updates count records, not codes: 100,000 in BIG2 and one in BIG1. SAMSAMAA does not count,
  // since SAM maps to itself.
  EXPECT_THAT(shown, ElementsAre(Blanks(14) + "Codes being converted: 3",  //
                                 Blanks(31) + "File:  BIG?",
                                 Blanks(13) + "Current record/records: 100001  100001",
                                 Blanks(28) + "Updates:        100001"));
  EXPECT_TRUE(Bytes("BIG2.DAT") == records("BBBBBBAA"));
  EXPECT_TRUE(OthersCanLogOn());
}

TEST_F(ConversionTest, HandsOverThirtyFilesAtATime) {
  std::vector<TableEntry> table = {{"JTICK", {40}}, {".PBLOG?", {38}}};
  table.insert(table.end(), 30, {"JOB", {9}});
  table.push_back({"CLIENT", {156}});
  Type(kPastTheWarnings + std::string(" "));
  ASSERT_EQ(RunOver(table), "VNQREIDX");
  // The 30 JOB entries fill the first batch. CLIENT, behind them in the table, has to wait until
  // the conversion is called again.
  EXPECT_EQ(SplitLines(Bytes("ZEFEMCNV.CTL")), std::vector<std::string>(30, "JOB"));
  EXPECT_EQ(Common.ReindexMarker, "ZEFEMCNV\x01\x21\x21");
  ASSERT_EQ(RunOver(table), "VNQREIDX");
  EXPECT_EQ(Bytes("ZEFEMCNV.CTL"), "CLIENT\r\n");
  EXPECT_EQ(RunOver(table), "ZEVMENU");
}

}  // namespace
}  // namespace zevro::test

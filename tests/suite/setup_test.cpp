/*
 * Tests the tools that prepare and mend a station: init, operator set-up, loading records from
 * text, rebuilding indexes, index headers and the built-in help. SetUpTest starts from a station
 * with sample data, and its DataFiles takes a snapshot of the data files. Comparing snapshots
 * shows that a refused load or a repeated init has changed nothing. Faults are provoked by bad
 * input, by files removed or overwritten behind the programs' back, by a failing disk, or by a
 * second station that holds a lock.
 */
#include <map>

#include "records/index_definitions.h"
#include "runtime/help.h"
#include "runtime/network_services.h"
#include "suite/embedded_files.h"
#include "suite/init_station.h"
#include "suite/load_records.h"
#include "suite/reindex_files.h"
#include "suite/standard_files.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

using namespace std::string_literals;
using testing::StartsWith;

class SetUpTest : public ProgramTest {
 protected:
  SetUpTest() : ProgramTest({.Sample = true}) {}

  std::map<std::string, std::string> DataFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(DataFile(""))) {
      // Only data files are compared; indexes and other files may differ without failing a test.
      if (entry.path().extension() == ".DAT") files[entry.path().filename()] = ReadHostFile(entry);
    }
    return files;
  }
};

TEST_F(SetUpTest, InitAgainAddsOnlyWhatIsMissing) {
  // Stands for a station's own data, which a second init must leave alone. The file removed below
  // has to come back exactly as it was.
  AddRecord("CLIENT", "7000Our own");
  const auto before = DataFiles();
  std::filesystem::remove(DataFile("ZEDEPT.DAT"));
  WriteHostFile(HostPath("C/ZEVRO/ZEVLOGON.HLP"), "edited");
  // With another year on the clock, records written again with the current date would differ from
  // the snapshot.
  Now.Year = 1999;

  EXPECT_FALSE(InitStation(Frame(), /*sample=*/true, /*password=*/nullptr).MadeAdministrator);
  EXPECT_EQ(DataFiles(), before);
  EXPECT_EQ(ReadHostFile(HostPath("C/ZEVRO/ZEVLOGON.HLP")), "edited");
  EXPECT_THAT(Records("ZEPARM"), ElementsAre(StartsWith("010001")));
  EXPECT_THAT(Records("PBCONTRL"), ElementsAre(StartsWith("1050100199      200299300399   060")));
}

TEST_F(SetUpTest, AnOperatorThatLogonCouldNotTakeIsRefused) {
  // Each case breaks one rule: an id of four characters, a backslash in the id, no name, a right
  // that is not accepted, a password of nine characters, a blank one, one with a tab, and one with
  // a character that cannot be stored.
  const std::pair<OperatorDetails, const char*> cases[] = {
      {{"ABCD", "Name"}, "pw"},    {{"A\\B", "Name"}, "pw"},     {{"A", ""}, "pw"},
      {{"A", "Name", "AZ"}, "pw"}, {{"A", "Name"}, "123456789"}, {{"A", "Name"}, "  "},
      {{"A", "Name"}, "a\tb"},     {{"A", "Name"}, "€"}};
  for (const auto& [details, text] : cases) {
    const std::string password = text;
    const OperatorDetails given = details;
    EXPECT_THAT([&] { SetOperator(Frame(), given, [&] { return password; }); }, RaisesError(5));
  }
  // The sample's own operator is still the only record, so no refused one was written.
  EXPECT_EQ(Records("ZEVROOPR").size(), 1U);
}

TEST_F(SetUpTest, LoadChecksEveryLineBeforeItAddsAny) {
  const auto before = DataFiles();
  // A line for EMCONV is a pair of three-character codes, old and then new, so eight characters
  // are too long and three leave the new code blank. Several cases put good lines before the bad
  // one, and these must not be added either.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"EMCONV", "AAABBB\n12345678", "line 2 is longer"},
      {"EMCONV", "AAABBB\nCCCDDD\n€", "line 3 has a character"},
      {"EMCONV", "AAABBB\n\n", "line 2 is empty"},
      {"EMCONV", "AAABBB\n001", R"(line 2 holds the pair "001" to "   ", whose new code is blank)"},
      {"EMCONV", "   JBW", R"(line 1 holds the pair "   " to "JBW", whose old code is blank)"},
      {"EMCONV", "001\0\0\0"s, "line 1 holds the pair \"001\" to \"<0><0><0>\", whose new code"},
      {"EMCONV", "0\t1JBW", R"(the pair "0<9>1" to "JBW", whose old code holds a control)"},
      {"JTICK", "first\nsecond\nfirst", "line 3 has the duplicate key"},
      {"EMPLOYEE", "777New\n001Again", "line 2 has the duplicate key \"001\""},
      {"ZEVROOPR", "x", "zevro operator"},
      {"NOSUCH", "x", "no definition"},
      {"..\\X", "x", "not the name of a keyed file"}};
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { LoadRecords(Frame(), get<0>(bad), get<1>(bad)); },
                testing::ThrowsMessage<NumberedError>(HasSubstr(get<2>(bad))));
  }
  EXPECT_EQ(DataFiles(), before);

  // Both kinds of line end are accepted. Each record is filled with blanks to 48 bytes, and é
  // takes one byte of them.
  EXPECT_EQ(LoadRecords(Frame(), "PRPOST", "é\r\nb\n"), 2);
  EXPECT_EQ(ReadHostFile(DataFile("PRPOST.DAT")), '\x82' + Blanks(47) + 'b' + Blanks(47));
}

TEST_F(SetUpTest, ALoadThatFailsOnTheWaySaysWhereItStopped) {
  std::string lines;
  for (int code = 100; code < 200; ++code) lines += std::to_string(code) + "AAA\n";
  // Far enough on that some of the hundred records are already in the file when the disk fills up.
  Disk.FailOperation(1000, ENOSPC);
  try {
    LoadRecords(Frame(), "EMCONV", lines);
    FAIL() << "no error";
  } catch (const NumberedError& error) {
    const std::size_t added = Records("EMCONV").size();
    EXPECT_GT(added, 0U);
    // A fault after the record has reached the disk leaves that one in the file as well.
    EXPECT_THAT(error.what(),
                testing::AnyOf(HasSubstr("at line " + std::to_string(added + 1) + ";"),
                               HasSubstr("at line " + std::to_string(added) + ";")));
  }
}

TEST(SharedSetUpTest, AFileThatAnotherStationIsCreatingIsNotCreatedOverIt) {
  const TemporaryFolder share;
  TestStation first({.Share = share.Path(), .Terminal = 1});
  TestStation second({.Share = share.Path(), .Terminal = 2});
  // The first station holds the lock until the test ends, as it would while creating the file. The
  // second must give up with error 249 and leave no file behind.
  const NetworkLock creating = RtLockFileSet(first.Station(), "F:\\DATA\\JTICK");
  EXPECT_THAT([&] { LoadRecords(second.Frame(), "JTICK", "a"); }, RaisesError(249));
  EXPECT_FALSE(std::filesystem::exists(second.DataFile("JTICK.DAT")));
}

TEST_F(SetUpTest, ReindexMendsEveryIndexAndReportsWhatItFinds) {
  // Every index is removed, so the records read further down can only come from rebuilt ones.
  for (const auto& [name, bytes] : DataFiles()) {
    std::filesystem::remove(DataFile(name).replace_extension(".IDX"));
  }
  // Records of 7 bytes: two with the key AAA, and a last one with 2 bytes. The 16 bytes thus give
  // both problems expected below.
  WriteHostFile(DataFile("EMCONV.DAT"), "AAA111 AAA222 BB");
  std::vector<std::string> problems;
  for (const std::string& name : KeyedFileNames(Frame())) {
    for (const std::string& problem : ReindexFile(Frame(), name).Problems) {
      problems.push_back(name + ": " + problem);
    }
  }
  EXPECT_THAT(problems, ElementsAre("EMCONV: Several records have the key \"AAA\".",
                                    "EMCONV: The last record has only 2 bytes."));
  // Reporting a problem drops no record: the duplicate and the short one are still read.
  EXPECT_EQ(Records("EMCONV").size(), 3U);
  EXPECT_EQ(Records("CLIENT").size(), 3U);
  EXPECT_THAT(ReindexFile(Frame(), "JTICK").Problems, ElementsAre(HasSubstr("JTICK.DAT")));
}

TEST_F(SetUpTest, AnIndexDefinitionGivesTheHeaderOrError244) {
  // Builds a definition record: the name in 8 columns, the block up to column 39, then the numbers
  // in groups of four digits.
  const auto header_of = [&](const std::string& name, const std::string& numbers) {
    AddRecord("ZEIDX", LeftJustified(LeftJustified(name, 8) + "  64y", 39) + numbers);
    return DefinedHeader(Frame(), name).Bytes();
  };
  // Two keys. The first has 2 parts, at position 1 for 4 and at position 5 for 4; the second has 1
  // part, at position 9 for 3.
  const std::string header = header_of("TWO", "00020001000400050004000100090003");
  EXPECT_EQ(header.substr(5, 2), "\x09\0"s);
  // The same numbers in binary: after the part count 2 come 1, 4 and 5, 4, then the count 1 with
  // 9, 3. Positions take two bytes, low byte first; counts and lengths take one. The 64 of the
  // record appears as 0x40, 0.
  EXPECT_EQ(header.substr(49, 17), "\xB0\1\x40\0\1\2\1\0\4\5\0\4\1\x09\0\3\0"s);
  EXPECT_EQ(header.substr(253), "\2\xFD\0"s);

  // Adds 12 digits at a time and stops at 324, which makes 27 keys of one part each.
  std::string cut_off;
  while (cut_off.size() < 320) cut_off += "000100010001";
  EXPECT_THAT([&] { header_of("CUT", cut_off); }, RaisesError(244));
  EXPECT_THAT([&] { header_of("NOKEY", ""); }, RaisesError(244));
  // One part at position 1 with length 0 is refused too.
  EXPECT_THAT([&] { header_of("EMPTY", "000100010000"); }, RaisesError(244));
}

TEST(HelpFilesTest, EveryLineHasRoomOnTheScreen) {
  ASSERT_THAT(HelpFiles(), Not(IsEmpty()));
  for (const EmbeddedFile& file : HelpFiles()) {
    const HelpText help = ParseHelpText(file.Text);
    EXPECT_THAT(HelpLines(help, 0), Not(IsEmpty())) << file.Name;
    // An entry that starts at 0 is the help for the whole program and has other limits than the
    // help for a field.
    for (const auto& [first, last, lines] : help) {
      // Must stop the test rather than only note a failure, because lines[0] is read next.
      ASSERT_THAT(lines, Not(IsEmpty())) << file.Name << first;
      EXPECT_LE(std::ssize(lines), first == 0 ? kProgramHelpLines : kFieldHelpLines) << file.Name;
      EXPECT_LE(Length(lines[0]), first == 0 ? kHelpTextWidth : kShortHelpWidth) << lines[0];
      for (const std::string& line : lines) EXPECT_LE(Length(line), kHelpTextWidth) << line;
    }
  }
}

}  // namespace
}  // namespace zevro::test

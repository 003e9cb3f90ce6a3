// A run of the status report: its targets, the operator's keys, its failures, and the display.
#include "frame/keyed_file.h"
#include "records/index_definitions.h"
#include "status_report/report_output.h"
#include "status_report/report_test.h"

namespace zevro::test {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::StartsWith;

constexpr char kPrinting[] = "Press <F10> to suspend printing.  Press <Esc> to terminate printing.";
constexpr char kSuspended[] = "Press <F10> to continue printing.";
constexpr char kPrinterNotReady[] = "Printer not ready.  Press <ENTER> to continue, <Esc> for the";
constexpr char kTryAgain[] = "any other key to try again";

class ReportRunTest : public ReportTest {
 protected:
  // The condition is evaluated while the program runs, after this call has returned, so it keeps
  // its own copy of the text.
  void TypeWhenPrinted(const std::string& text, std::string_view keys) {
    TypeWhen([this, text] { return Contains(Printed(), text); }, keys);
  }

  // Looks up the definition of JOB and writes it back with the new length, or deletes it when the
  // length is empty. After a deletion the lookup fails, so an empty length has to be the last one
  // that a test tries.
  void DefineJobRecordLength(std::string_view length) {
    KeyedFile definitions(Frame(), kIndexDefinitionFile);
    AccessFile(definitions, FileOperation::kOpen);
    ASSERT_TRUE(DefinedRecordLength(definitions, "JOB"));
    definitions.Record.Put(index_definition_record::kRecordLength, length);
    ASSERT_EQ(
        AccessFile(definitions, length.empty() ? FileOperation::kDelete : FileOperation::kUpdate),
        FileStatus::kDone);
  }

  // From the first directory page on, where no figure changes from one run to the next.
  std::string Listing() const { return Printed().substr(Printed().find('\f')); }
};

TEST_F(ReportRunTest, APrintedReportReturnsToTheCallerWithoutItsOptions) {
  Common.ReturnProgram = "ZEFOPER";
  Common.ReportOptionsExtra = "extra";
  // Of the options, Y asks for the directory and N leaves it out; P prints, while S writes the
  // operator's report file and goes on to the display.
  EXPECT_EQ(RunReport("YP"), "ZEFOPER");
  EXPECT_EQ(Common.ProgramParameters + Common.ReportOptionsExtra, "");
  EXPECT_EQ(Common.ExitMode, "2");
  EXPECT_THAT(Common.FileOpenTable, Each(false));
  EXPECT_THAT(Row(1), HasSubstr("Print Zevro Status Report"));
  EXPECT_EQ(Row(13), "");
  EXPECT_EQ(Row(15), Blanks(34) + "ZEVROOPR.IDX");
  EXPECT_FALSE(std::filesystem::exists(DataFile("REPORT.999")));
}

TEST_F(ReportRunTest, AReportForTheScreenReplacesTheOperatorsFileAndLoadsTheDisplay) {
  // The old file is longer than the new report, so the check of its ending fails unless the old
  // bytes are cut off.
  WriteData("REPORT.999", Repeated('?', 50'000));
  EXPECT_EQ(RunReport("NS"), "VNQDISPL");
  EXPECT_EQ(Common.NextProgram, "VNQROPTS");
  EXPECT_EQ(Common.ProgramParameters, "NS");
  EXPECT_THAT(
      ReadHostFile(DataFile("REPORT.999")),
      AllOf(HasSubstr("RAM for stack"), Not(HasSubstr("Directory of")), EndsWith("\f\r\n")));
  EXPECT_EQ(Printed(), "");
}

TEST_F(ReportRunTest, NoOperatorIdLeadsToAnyFileButAReport) {
  // With this folder in place, an id such as /.. could lead a path into it. In these cases
  // everything but letters, digits and the hyphen becomes an underscore, so /.. gives REPORT.___
  // beside the folder.
  std::filesystem::create_directory(DataFile("REPORT"));
  const std::pair<std::string, std::string> cases[] = {
      {"A", "REPORT.A"},     {"a-1", "REPORT.A-1"}, {"\\AB", "REPORT._AB"},
      {"/..", "REPORT.___"}, {" *B", "REPORT.__B"}, {{'C', '\0', '\xE9'}, "REPORT.C__"}};
  for (const auto& [id, file] : cases) {
    Common.SharedContext.Put(shared_context::kOperatorId, id);
    EXPECT_EQ(RunReport("NS"), "VNQDISPL");
    EXPECT_TRUE(std::filesystem::exists(DataFile(file))) << file;
  }
  EXPECT_TRUE(std::filesystem::is_empty(DataFile("REPORT")));
}

TEST_F(ReportRunTest, EscWaitsForTheFirstListAndThenEndsTheReportInGoodOrder) {
  for (const char* name : {"PBLOG001.DAT", "PBLOG002.DAT", "MBLOG003.DAT"}) WriteData(name, "A");
  // Esc is typed during the periods but takes effect only in the Production Billing list, after
  // operator 001. Operator 002 and the Media Billing list are missing, yet the form feed still
  // closes the page.
  TypeWhenPrinted("Module Periods", "<Esc>");
  EXPECT_EQ(RunReport("YP"), "ZEVMENU");
  EXPECT_THAT(Printed(), EndsWith("    001 *** Not in file ***      \r\n\f\r\n"));

  TypeWhenPrinted("ARCTLGL  DAT", "<Esc>");
  RunReport("YP");
  // In the directory Esc acts after the current line, but the rule and the legend still complete
  // the page.
  EXPECT_THAT(Between("ARCTLGL  DAT", "\f"),
              ElementsAre(StartsWith("---"), StartsWith("RHSVDA?M"), HasSubstr("D=Directory")));
}

TEST_F(ReportRunTest, F10SuspendsUntilF10AndAFileThatGoesMeanwhileIsListedWithZeros) {
  WriteData("TEMP.TXT", "soon gone");
  // The x has no effect of its own but delays F10 by one line, so ARCTLGL IDX is still printed
  // before the pause.
  TypeWhenPrinted("ARCTLGL  DAT", "x<F10>");
  ThenSee(kSuspended);
  Type("<Esc><Enter>");
  Then([&] {
    EXPECT_THAT(Row(25), HasSubstr(kSuspended));
    EXPECT_THAT(Row(13), HasSubstr("Reading directory of C:\\ZEVRO\\DATA\\..."));
    EXPECT_THAT(Between("ARCTLGL  DAT", "\f"), ElementsAre(StartsWith(" ARCTLGL  IDX")));
    std::filesystem::remove(DataFile("TEMP.TXT"));
  });
  Type("<F10>");
  RunReport("YP");
  EXPECT_THAT(Row(25), HasSubstr(kPrinting));
  // The name was read before the file went. A zero stamp prints as 0-00-80 because a DOS date
  // counts its years from 1980, and month and day are 0 here.
  EXPECT_THAT(Printed(), HasSubstr(" TEMP     TXT                    A             0  0-00-80    "
                                   "12:00am  \r\n"));
}

TEST_F(ReportRunTest, APrinterThatStopsInTheMiddleOfALineLosesAndRepeatsNothing) {
  RunReport("YP");
  const std::string undisturbed = Listing();
  for (const int fault : {ETIMEDOUT, EIO, ENOSPC}) {
    TypeWhenPrinted("ZEVROOPR IDX", "<F10>");
    // The pause lets the fault hit the very next write, the rule below the list. Its 80 dashes and
    // line end make 82 bytes, of which 41 reach the printer. Enter must send just the other 41, or
    // the listing would differ from the undisturbed one.
    Then([&] { Disk.FailOperation(1, fault); });
    Type("<F10>");
    Then([&] {
      EXPECT_THAT(Row(25), HasSubstr(kPrinterNotReady));
      EXPECT_THAT(Printed(), EndsWith("\n" + Repeated('-', 41)));
    });
    Type("<Enter>");
    EXPECT_EQ(RunReport("YP"), "ZEVMENU");
    EXPECT_EQ(Listing(), undisturbed);
    EXPECT_THAT(Row(25), HasSubstr(kPrinting));
  }
}

TEST_F(ReportRunTest, APrinterThatStaysOffIsAskedAboutUntilEscWhichShowsNoErrorReport) {
  Configure("printer = off/lpt");
  Common.ReturnProgram = "ZEFOPER";
  // Both retries fail and bring the same question back. Esc then ends the report as the operator's
  // choice, not as an error.
  Type("<Enter><Enter>");
  ThenSee(kPrinterNotReady);
  Type("<Esc>");
  EXPECT_EQ(RunReport("YP"), "ZEFOPER");
  EXPECT_FALSE(Shows("Error"));
  EXPECT_EQ(Common.ProgramParameters, "");
  EXPECT_THAT(Common.FileOpenTable, Each(false));

  // The trap is still in charge, so a second error gets its report.
  Common.ReturnProgram = "NOSUCH";
  Type("<Esc>");
  ThenSee("Error 53");
  Type("<Esc>");
  EXPECT_EQ(RunReport("YP"), "ZEVMENU");
}

TEST_F(ReportRunTest, AFileWithoutARecordLengthIsError98AndTheDisplayIsNotLoaded) {
  for (const char* length : {"0000", "-001", ""}) {
    DefineJobRecordLength(length);
    ThenSee("Error 98");
    ThenSee("ZEIDX gives no record length for JOB.");
    Type("<Esc>");
    EXPECT_EQ(RunReport("YS"), "ZEVMENU");
    EXPECT_EQ(Common.NextProgram, "VNQROPTS");
    EXPECT_THAT(Common.FileOpenTable, Each(false));
  }
}

TEST_F(ReportRunTest, ErrorsLeadToTheCallerThenToTheMenuAndThenOutOfZevro) {
  std::filesystem::remove(DataFile("GLCTL.DAT"));
  Common.ReturnProgram = "ZEFOPER";
  ThenSee("GLCTL");
  Type("<Esc>");
  EXPECT_EQ(RunReport("YP"), "ZEFOPER");

  Common.ReturnProgram = "NOSUCH";
  // Esc leaves the error about GLCTL. NOSUCH cannot be loaded, which is a second error with its
  // own key, and only then is the menu tried.
  Type("<Esc>");
  ThenSee(kTryAgain);
  Type("<Enter>");
  EXPECT_EQ(RunReport("YP"), "ZEVMENU");
  EXPECT_FALSE(Station().Failed);

  Type("<Esc><Enter>");
  ThenSee(kTryAgain);
  Type("<Enter>");
  // Here no program can be loaded, not even the menu, so a third error follows and the station
  // ends as failed.
  EXPECT_EQ(Run([](const ProgramCall& call) {
              return RunStatusReport({call.Station, call.Common, [](auto) { return false; }});
            }),
            "");
  EXPECT_THAT(Row(25), HasSubstr("*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***"));
  EXPECT_TRUE(Station().Failed);
}

TEST_F(ReportRunTest, AReportFileThatCannotBeWrittenIsNamedAndNotShown) {
  // The report goes to a file here, so row 15 of the screen, not the printer, tells when the
  // listing has reached its last entry.
  TypeWhen([&] { return Contains(Row(15), "ZEVROOPR.IDX"); }, "<F10>");
  Then([&] { Disk.FailOperation(3, ENOSPC); });
  Type("<F10>");
  ThenSee("Last file:  C:\\ZEVRO\\DATA\\REPORT.999");
  Type("<Esc>");
  EXPECT_EQ(RunReport("YS"), "ZEVMENU");
}

TEST_F(ReportRunTest, ALineLongerThanTheTargetGoesOnInTheNext) {
  ReportState report{Frame()};
  OpenReportOutput(report);
  // A text of 154 characters fills its line and leaves no empty one behind; the last of 155 gets a
  // line of its own.
  PrintLines(report, {Repeated('a', 154), Repeated('b', 155)});
  EXPECT_THAT(SplitLines(Printed()), ElementsAre(Repeated('a', 154), Repeated('b', 154), "b"));
}

TEST_F(ReportRunTest, TheDisplayReachesEveryLineAndColumnAndHidesThePrinterCodes) {
  Common.ReportPrinterCodes = {.PageEject = "\f", .TopOfPage = "\x1B(8U"};
  std::string report = "\f\x1B(8U\r\n" + Repeated('w', 100) + "END  \r\n";
  for (int line = 3; line <= 50; ++line) report += "line " + std::to_string(line) + "\r\n";
  WriteData("REPORT.999", report);
  const auto after = [&](std::string_view keys, int row, const std::string& text) {
    Type(keys);
    Then([=, this] { EXPECT_EQ(Row(row), text) << "after " << keys; });
  };
  after("<Up><Left>", 3, "");
  after("<Right*3>", 4, Repeated('w', 77) + "END");
  after("<Left*2><PgDn>", 3, "line 22");
  after("<Down>", 3, "line 23");
  ThenSee("Lines 23 to 43 of 50.  There is more to the right.");
  after("<End><Down><PgDn>", 23, "line 50");
  after("<PgUp><Up>", 23, "line 28");
  after("<Right><Home>", 5, "line 3");
  Type("<Esc>");
  Common.NextProgram = "VNQROPTS";
  EXPECT_EQ(Run("VNQDISPL"), "VNQROPTS");
  EXPECT_EQ(Run("VNQROPTS"), "ZEVMENU");

  std::filesystem::remove(DataFile("REPORT.999"));
  ThenSee("REPORT.999 was not found.");
  Type("<Esc>");
  EXPECT_EQ(Run("VNQDISPL"), "VNQROPTS");
}

}  // namespace
}  // namespace zevro::test

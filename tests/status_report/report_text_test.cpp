// What the status report says, and where on the page.
#include <set>

#include "records/client_files.h"
#include "status_report/line_format.h"
#include "status_report/page_frame.h"
#include "status_report/report_test.h"
#include "status_report/sections.h"
#include "suite/operator_setup.h"

namespace zevro::test {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::SizeIs;
using testing::StartsWith;

// "|" is the end of a line. "~" stands for a character that depends on the record manager, and "*"
// for a figure of the host's.
constexpr std::string_view kWholeReport = R"(<top>|
 |
15MAR91  10:20                ZEVRO STATUS REPORT                      Page    1|
NY                                Your Agency                                   |
 |
 |
--------------------------------------------------------------------------------|
 |
 |
 Module Periods|
 ------------------------------------------------------|
 Production Billing     02-1991|
 Media Billing          07-1993|
 Accounts Receivable    07-2001|
 Time History           12-1990|
 Accounts Payable       11-1992|
 General Ledger         07-92 to 06-93|
 |
 Account Receivable unposted receipts/credits|
    Operator                        Type|
    ------------------------------  -------|
    AB1  Anne Brook                 credit   |
    AB1  Anne Brook                 receipt  |
    GON  *** Not in file ***        receipt  |
    GON  *** Not in file ***                 |
 |
 Zevro files                                      Records         Message|
 -----------------------------------------------  -------  ---------------------|
 Jobs                                               1,234                       |
 Production Billing to General Ledger interface         1  GL post other modules|
 Profit Reporting unposted records                      2  PR needs to be posted|
 |
 Operator(s) with Production Billing Data Entry Verification Lists to print:|
    AB1 Anne Brook               |
 |
 Operator(s) with Media Billing Data Entry Verification Lists to print:|
        *** Not in file ***      |
    12  *** Not in file ***      |
 |
 Operator(s) with Accounts Payable invoices to post:|
    AB1 Anne Brook               |
 |
   3,999,999 of  40,000,000 bytes free on the Zevro drive.|
 |
 Bytes remaining on the Zevro drive are dangerously low. 4000000 |
 |
 RAM for programs   * |
 RAM for stack      * |
--------------------------------------------------------------------------------|
RHSVDA?M      R=Read only     H=Hidden     S=System     V=Volume|
              D=Directory     A=Archive    M=Multiuser shareable|
<eject><top>|
 |
15MAR91  10:20                ZEVRO STATUS REPORT                      Page    2|
NY                                Your Agency                                   |
 |
                           Directory of C:\ZEVRO\DATA\|
 |
--------------------------------------------------------------------------------|
 File                       RHSVDA?M    Bytes      Date       Time|
--------------------------------------------------------------------------------|
 APACCTCN DAT                    A            83  3-07-93     2:05pm  |
 APACCTCN IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
 APINVAB1 DAT                    A             1  3-07-93     2:05pm  |
 ARCTLGL  DAT                    A             5  3-07-93     2:05pm  |
 ARCTLGL  IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
 ARRECHDR DAT                    A           505  3-07-93     2:05pm  |
 ARRECHDR IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
 GLCTL    DAT                    A            54  3-07-93     2:05pm  |
 GLCTL    IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
 JOB      DAT                    A       360,328  3-07-93     2:05pm  |
 MBCTL    DAT                    A            75  3-07-93     2:05pm  |
 MBCTL    IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
 MBLOG    DAT                    A             1 12-31-99    12:30pm  |
 MBLOG12  DAT                    A             1  1-01-01    12:00am  |
 NOTES                      RHS    M           5  3-07-93     2:05pm  |
 OLD          <DIR>             D                 |
 PB2GL    DAT                    A           256  3-07-93     2:05pm  |
 PBCONTRL DAT                    A           496  3-07-93     2:05pm  |
 PBCONTRL IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
 PBLOG002 DAT                    A             0  3-07-93     2:05pm  |
 PBLOG003 DAT                    A             5  3-07-93     2:05pm  |
 PBLOGAB1 DAT                    A           200  3-07-93     2:05pm  |
 PRPOST   DAT                    A           144  3-07-93     2:05pm  |
 THRUNCTL DAT                    A            12  3-07-93     2:05pm  |
 THRUNCTL IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
 ZEIDX    DAT                    A   ~~~~~~~~~~~  3-07-93     2:05pm  |
 ZEIDX    IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
 ZEVROOPR DAT                    A           194  3-07-93     2:05pm  |
 ZEVROOPR IDX                    A   ~~~~~~~~~~~ ~~~~~~~~    ~~~~~~~  |
--------------------------------------------------------------------------------|
RHSVDA?M      R=Read only     H=Hidden     S=System     V=Volume|
              D=Directory     A=Archive    M=Multiuser shareable|
<top><eject>|
)";

// The printed text in the notation above, with the figures masked that `expected` masks.
std::string Masked(std::string_view printed, std::string_view expected) {
  // Walks both texts line by line. Surplus printed text is appended unmasked at the end, and a
  // printed text that stops early gives a shorter result, so extra and missing lines both fail the
  // comparison.
  std::string text;
  for (const std::string& model : SplitLines(expected)) {
    const std::size_t end = printed.find("\r\n");
    if (end == printed.npos) break;
    std::string line(printed.substr(0, end));
    printed.remove_prefix(end + 2);
    if (model.ends_with("* |")) {
      // Replaces everything from the star's column to the last digit, so a figure of any length
      // matches: 512,000 becomes a single star. The blank after it is kept and still compared.
      const std::size_t star = model.find('*');
      line.replace(star, line.find_last_of("0123456789") + 1 - star, "*");
    }
    // One character replaces one character, so the width of the line is still compared.
    for (std::size_t place = 0; place < std::min(line.size(), model.size()); ++place) {
      if (model[place] == '~') line[place] = '~';
    }
    text += line + "|\n";
  }
  return text.append(printed);
}

class ReportTextTest : public ReportTest {
 protected:
  // Other data files of the fixture would show up in the directory. Comparing stems keeps each
  // data file together with its index.
  void KeepOnlyTheFilesThatTheReportOpens() const {
    const std::set<std::string> kept = {"APACCTCN", "ARCTLGL",  "ARRECHDR", "GLCTL",   "MBCTL",
                                        "PBCONTRL", "THRUNCTL", "ZEIDX",    "ZEVROOPR"};
    for (const auto& entry : std::filesystem::directory_iterator(DataFile(""))) {
      if (!kept.contains(entry.path().stem())) std::filesystem::remove(entry);
    }
  }

  // Attribute 0 finds ordinary files and passes over folders and hidden files, so a file has to be
  // stamped before it is hidden or made read-only.
  void Stamp(const std::string& pattern, const DateTime& time) {
    Drives& drives = Station().Drives;
    for (const DirectoryEntry& entry : drives.Find(Common.DataPath + pattern, 0)) {
      drives.Open(Common.DataPath + entry.Name, OpenMode::kReadWrite).SetStamp(PackStamp(time));
    }
  }

  void SetControlRecord(const std::string& file, const std::string& record) {
    std::filesystem::remove(DataFile(file + ".DAT"));
    std::filesystem::remove(DataFile(file + ".IDX"));
    AddRecord(file, record);
  }

  // The lines of each page, after the eight of an ordinary heading.
  std::vector<Lines> Pages() const {
    // A line with just the form feed begins a page and is kept as its first line. The one that
    // ends the report opens a last page, which is dropped. The eight lines erased are this line of
    // printer codes, empty on page 1, and the seven heading lines that count towards the page
    // length. Each page must have at least eight lines.
    std::vector<Lines> pages(1);
    for (const std::string& line : SplitLines(Printed())) {
      if (line == "\f") pages.emplace_back();
      pages.back().push_back(line);
    }
    pages.pop_back();
    for (Lines& page : pages) page.erase(page.begin(), page.begin() + 8);
    return pages;
  }

  // The first marker is the end of the rule above the record counts, so a counted file would
  // appear here ahead of the lines about the disk.
  Lines DiskLines() const { return Between("-------  ---------------------", "RAM for"); }
};

TEST_F(ReportTextTest, AWholeSingleUserReport) {
  // Comes before the files below are written, because it would delete JOB.DAT and others again.
  KeepOnlyTheFilesThatTheReportOpens();
  SetOperator(Frame(), {.Id = "AB1", .Name = "Anne Brook"}, [] { return "pw"; });
  SetControlRecord("PBCONTRL", LeftJustified("1", 221) + "021991");
  SetControlRecord("MBCTL", LeftJustified("1", 69) + "071993");
  SetControlRecord("ARCTLGL", "10107");
  SetControlRecord("THRUNCTL", "1     121990");
  SetControlRecord("APACCTCN", LeftJustified("1  11", 81) + "92");
  SetControlRecord("GLCTL", LeftJustified("1", 46) + "92079306");
  // Each pair of operator and type is listed once, so the three of AB1 give two lines, credit
  // before receipt. Type X has no name and leaves its column blank.
  for (const char type : {'R', 'C', 'R'}) AddReceipt(type, "AB1");
  for (const char type : {'R', 'X'}) AddReceipt(type, "GON");
  WriteData("JOB.DAT", Repeated('j', 1234 * job_record::kLength));
  WriteData("PB2GL.DAT", Repeated('g', 256));
  // Three records of 48 bytes. The middle one begins with two NULs and is not counted, hence the 2
  // in the expected text.
  WriteData("PRPOST.DAT", Repeated('p', 48) + Repeated('\0', 2) + Repeated('p', 46 + 48));
  WriteData("PBLOGAB1.DAT", Repeated('A', 200));
  // An empty list file and one that begins with a NUL have nothing to print, so AB1 is the one
  // operator named for Production Billing.
  WriteData("PBLOG002.DAT", "");
  WriteData("PBLOG003.DAT", '\0' + std::string("done"));
  for (const char* name : {"MBLOG.DAT", "MBLOG12.DAT", "APINVAB1.DAT"}) WriteData(name, "A");
  WriteData("NOTES", "notes");
  std::filesystem::create_directory(DataFile("OLD"));
  // The pattern for all files comes first, since it would overwrite the two stamps after it. The
  // 58 seconds do not round 2:05pm up.
  Stamp("*.*", {1993, 3, 7, 14, 5, 58});
  Stamp("MBLOG.DAT", {1999, 12, 31, 12, 30});
  Stamp("MBLOG12.DAT", {2001, 1, 1, 0, 0});
  // 0x87 is 1 + 2 + 4 + 128, the columns R, H, S and M of the legend. The archive bit, 32, is not
  // set, so NOTES shows no A.
  Station().Drives.SetAttributes(Common.DataPath + "NOTES", 0x87);
  Common.ReportPrinterCodes = {.PageEject = "<eject>", .Reserved = "<no>", .TopOfPage = "<top>"};
  Common.SharedContext.Put(shared_context::kReportPrefix, "NY");

  // One byte under 4,000,000, the limit when programs and data share a drive.
  RunReport("", {{.FreeBytes = 3'999'999, .Capacity = 40'000'000}});
  EXPECT_EQ(Masked(Printed(), kWholeReport), kWholeReport);
}

TEST(LineFormatTest, TextIsCutAndANumberNever) {
  // The field between the backslashes is three characters wide and cuts abcd to abc. A number that
  // outgrows its field is printed in full and pushes the rest to the right: 5,000,000,000 takes 13
  // places where seven are provided.
  const std::pair<std::int64_t, std::string> cases[] = {
      {0, "[abc|      0|   0]"},
      {-100, "[abc|   -100|-100]"},
      {1000, "[abc|  1,000|1000]"},
      {5'000'000'000, "[abc|5,000,000,000|5000000000]"}};
  for (const auto& [number, line] : cases) {
    EXPECT_EQ(FormatLine(R"([\ \|###,###|####])", {"abcd", number, number}), line);
  }
}

TEST(ReportHeadingTest, WhatWouldRunIntoItsNeighboursIsLeftOut) {
  const auto heading = [](int title_length, const std::string& company) {
    return ReportHeadingLine({Repeated('T', title_length), "NY", company}, 1, 80);
  };
  // The title is centred at (80 - 48) / 2 = 16. With one more character it would start at 15, and
  // it is left out.
  EXPECT_EQ(heading(48, "").Format.find('T'), 16U);
  EXPECT_THAT(heading(49, "").Format, Not(HasSubstr("T")));
  EXPECT_EQ(heading(1, Repeated('\0', 30)).CompanyLine, LeftJustified("NY", 80));
  // NULs and blanks around the name are removed before it is centred, so Acme starts at (80 - 4) /
  // 2 = 38.
  EXPECT_EQ(heading(1, " Acme" + Repeated('\0', 25)).CompanyLine.find("Acme"), 38U);
  EXPECT_EQ(heading(1, Repeated('C', 73)).CompanyLine, LeftJustified("NY", 80));
}

TEST_F(ReportTextTest, OnlyInstalledModulesAreReadAndATwoDigitYearKeepsItsCentury) {
  Configure("modules = media-billing receivables payables");
  // Reading the control file of a module that is not installed would now end in an error.
  for (const char* absent : {"GLCTL.DAT", "THRUNCTL.DAT", "PBCONTRL.DAT", "ARRECHDR.DAT"}) {
    std::filesystem::remove(DataFile(absent));
  }
  Now.Year = 2001;
  RunReport("N");
  // The five lines are the title, its rule and the three installed modules, because the first line
  // with seven dashes is the rule of the page heading.
  EXPECT_THAT(Between("-------", "Zevro files"),
              AllOf(SizeIs(5), Contains(" Media Billing            -"),
                    Contains(" Accounts Payable         -")));

  // The century changes at 80: with the clock at 2001, year 80 gives 1980 and 79 gives 2079. The
  // whole report, dated 1991, likewise turns 92 into 1992 and 01 into 2001.
  SetControlRecord("ARCTLGL", "18007");
  SetControlRecord("APACCTCN", LeftJustified("1  11", 81) + "79");
  RunReport("N");
  EXPECT_THAT(Between(" Media Billing", "Zevro files"),
              ElementsAre(" Accounts Receivable    07-1980", " Accounts Payable       11-2079"));
}

TEST_F(ReportTextTest, AdviceBeginsOneRecordAboveItsLimit) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {"ARCHARG", 0, "AR needs to be posted"},     {"PBTRINT", 0, "TH needs to be posted"},
      {"MB2GL", 0, "GL post other modules"},       {"MOINSERT", 3'000, "opt. remove old recs."},
      {"PRMAST", 25'000, "opt. remove old recs."}, {"JEHIST", 25'000, "weight factor"}};
  for (const auto& [file, limit, advice] : cases) {
    for (const int records : {limit, limit + 1}) {
      // Both sizes are whole records of 256 bytes, one on each side of the limit: MOINSERT gets no
      // advice at 3,000 records and gets it at 3,001. A limit of 0 starts with an empty file.
      WriteData(file + ".DAT", Repeated('x', records * 256));
      RunReport("N");
      EXPECT_EQ(zevro::Contains(Printed(), advice), records > limit) << file << " " << records;
    }
    // MOINSERT and PRMAST share their advice, so a file left behind would make the next case fail.
    std::filesystem::remove(DataFile(file + ".DAT"));
  }
}

TEST_F(ReportTextTest, CountingLooksAtTheFirstTwoBytesOfEveryRecordWhereverAReadEnds) {
  std::string bytes;
  // Up to n = 65,535 the bytes repeat as NUL NUL x NUL NUL x NUL. No record length above 1 is a
  // multiple of 7, so records begin at every place in this pattern. From there on the square
  // exceeds 32 bits, and n is unsigned because such an overflow then wraps in a defined way.
  for (unsigned n = 0; n < 140'000; ++n) bytes += n * n % 7 < 3 ? '\0' : 'x';
  for (const int length : {1, 2, 48, 9999}) {
    // The smallest multiple of the record length above 65,536, such as 1,366 * 48 = 65,568. The
    // sizes end the file just before, on and just after it, and 140,000 goes beyond twice that.
    const int one_read = (65'536 / length + 1) * length;
    for (const int size : {0, 1, length + 1, one_read - 1, one_read, one_read + 1, 140'000}) {
      const std::string content = bytes.substr(0, size);
      int expected = 0;
      for (int start = 0; start < size; start += length) {
        // A partial record at the end counts like a whole one. With length 1 the second byte
        // belongs to the next record, which may arrive with the next read; a lone last byte
        // decides by itself.
        expected += IsAllNul(content.substr(start, 2)) ? 0 : 1;
      }
      WriteData("SOME.DAT", content);
      const File file = Station().Drives.Open(Common.DataPath + "SOME.DAT", OpenMode::kRead);
      EXPECT_EQ(CountRecords(file, length), expected) << size << " bytes in records of " << length;
    }
  }
}

TEST_F(ReportTextTest, APageHoldsSixtyLinesAndASectionKeepsItsHeadingWithItsFirstLine) {
  // The heading counts 7 lines, the periods 9 and the receipts 4 and one for each operator. The
  // record counts then ask for 4.
  int operators = 0;
  const auto run_with = [&](int count) {
    while (operators < count) AddReceipt('R', std::to_string(100 + operators++));
    RunReport("N");
  };
  run_with(36);
  EXPECT_THAT(Pages().at(0).back(), StartsWith(" ------"));
  run_with(37);
  EXPECT_THAT(Pages().at(0).back(), StartsWith("    136"));
  EXPECT_THAT(Pages().at(1).at(1), StartsWith(" Zevro files"));
  run_with(41);
  EXPECT_THAT(Pages().at(0), SizeIs(60 - 7));
  EXPECT_THAT(Pages().at(1).at(0), StartsWith("    140"));
}

TEST_F(ReportTextTest, TheListingEndsAtFiveHundredEntriesAndEveryPageHasItsLegend) {
  for (int file = 100; file < 610; ++file) WriteData("A" + std::to_string(file), "");
  RunReport("");
  const std::vector<Lines> pages = Pages();
  // The 498 files A100 to A597 are listed 51 to a page: nine full pages and one with 39, after the
  // first page of the report.
  ASSERT_THAT(pages, SizeIs(11));
  for (const Lines& page : pages) EXPECT_THAT(page.back(), EndsWith("M=Multiuser shareable"));
  EXPECT_THAT(pages[1].at(2), StartsWith(" A100 "));
  EXPECT_THAT(pages[2].at(2), StartsWith(" A151 "));
  // "." and ".." are among the five hundred.
  EXPECT_THAT(Printed(), AllOf(HasSubstr(" A597 "), Not(HasSubstr(" A598 "))));
  EXPECT_THAT(Printed(), HasSubstr("Page   11\r\n"));
}

TEST_F(ReportTextTest, ProgramsAndDataOnDifferentDrivesAreWarnedOfApart) {
  Configure("drive.D = C/ZEVRO");
  Common.DataPath = "D:\\DATA\\";
  // The first figure is for the program drive and the second for the data drive, each one byte
  // under its limit of 1,000,000 or 3,000,000.
  RunReport("N", {{999'999, 2'000'000}, {2'999'999, 6'000'000'000}});
  EXPECT_THAT(DiskLines(),
              ElementsAre("     999,999 of   2,000,000 bytes free on the PROGRAM drive.",
                          "   2,999,999 of 6,000,000,000 bytes free on the   DATA  drive.",
                          " Bytes remaining on the PROGRAM drive are dangerously low. 1000000",
                          " Bytes remaining on the   DATA  drive are dangerously low. 3000000"));

  // The low 32 bits of this are 5, so a figure cut to 32 bits would look like 5 free bytes and
  // bring a warning.
  constexpr std::int64_t kJustOverThirtyTwoBits = (1LL << 32) + 5;
  for (const std::int64_t data_free : {std::int64_t{3'000'000}, kJustOverThirtyTwoBits}) {
    RunReport("N", {{1'000'000, 2'000'000}, {data_free, 6'000'000'000}});
    EXPECT_THAT(DiskLines(), SizeIs(2)) << data_free;
  }

  Common.DataPath = "DATA\\";
  // Without a drive letter in the data path there is one drive to ask about. A second question
  // would throw, because the deque of figures is empty by then.
  RunReport("N", {{1'000'000, 2'000'000}});
  EXPECT_THAT(DiskLines(), ElementsAre(EndsWith("on the PROGRAM drive.")));
}

TEST_F(ReportTextTest, ADataDriveThatHasGoneGivesNoWarningAndNoListing) {
  Common.DataPath = "Q:\\DATA\\";
  ReportState report{Frame()};
  OpenReportOutput(report);
  DiskInfoSection(report);
  DirectoryListingSection(report);
  // The -1 is below the limit, but no warning may follow from a drive that could not be measured.
  EXPECT_THAT(Between("PROGRAM drive", "RAM for"),
              ElementsAre("          -1 of           0 bytes free on the   DATA  drive."));
  EXPECT_THAT(Printed(), EndsWith(" No matching files (Q:\\DATA\\*.*).\r\n"));
}

TEST_F(ReportTextTest, ANetworkListsItsVolumesAndWarnsOfThoseThatZevroUses) {
  const auto run = [&](const std::string& settings, std::deque<DriveSpace> figures) {
    Configure(settings);
    Common.SharedContext.PutCode(shared_context::kNetworkFlag, 1);
    Common.DataPath = "F:\\DATA\\";
    RunReport("N", std::move(figures));
    return DiskLines();
  };
  // Two figures do for three drives: G shows zeros without a question to the disk, since a third
  // would throw. Its zeros bring no warning, as OTHER holds neither programs nor data. Names
  // appear in capitals with one colon, whether or not the setting has it.
  EXPECT_THAT(
      run("drive.C.volume = sys\ndrive.F = C/ZEVRO\ndrive.F.volume = DATA:\n"
          "drive.G = gone\ndrive.G.volume = OTHER",
          {{999'999, 80'000'000, 99}, {2'999'999, 5'000'000'000, 99}}),
      ElementsAreArray({
          "                                                 Entries",
          " Volume                 Bytes free  /  Capacity   Avail.",
          " --------------------  ------------------------  -------",
          " SYS:                      999,999   80,000,000       99 (Zevro PROGRAM volume)",
          " DATA:                   2,999,999  5,000,000,000       99 (Zevro   DATA  volume)",
          " OTHER:                          0            0        0",
          " Bytes remaining on the PROGRAM volume are dangerously low. 1000000",
          " Bytes remaining on the   DATA  volume are dangerously low. 3000000",
          " Directory entries remaining on the PROGRAM volume are dangerously low. 100",
          " Directory entries remaining on the   DATA  volume are dangerously low. 100",
      }));

  // Two separate volumes need 1,000,000 and 3,000,000 bytes and 100 entries each, so these figures
  // suffice. A volume that serves both needs the sums, 4,000,000 and 200, and the same figures are
  // one short.
  const DriveSpace enough_for_one{3'999'999, 80'000'000, 199};
  EXPECT_THAT(run("", {enough_for_one, enough_for_one}), Not(Contains(HasSubstr("low"))));
  EXPECT_THAT(run("drive.F.volume = SYS", {enough_for_one, enough_for_one}),
              testing::IsSupersetOf({
                  " SYS:                    3,999,999   80,000,000      199 (Zevro volume)",
                  " Bytes remaining on the Zevro volume are dangerously low. 4000000",
                  " Directory entries remaining on the Zevro volume are dangerously low. 200",
              }));
}

TEST_F(ReportTextTest, AVolumeOnSeveralDrivesIsListedOnce) {
  // Case and the colon do not matter, so data: on G is the same volume as DATA on F. It is marked
  // as the data volume although the data path goes through G.
  Configure(
      "drive.C.volume = SYS\ndrive.F = C/ZEVRO\ndrive.F.volume = DATA\n"
      "drive.G = C/ZEVRO\ndrive.G.volume = data:");
  Common.SharedContext.PutCode(shared_context::kNetworkFlag, 1);
  Common.DataPath = "G:\\DATA\\";
  RunReport(
      "N",
      {{5'000'000, 80'000'000, 500}, {6'000'000, 90'000'000, 600}, {6'000'000, 90'000'000, 600}});
  EXPECT_THAT(
      Between(" --------------------  ---", "RAM for"),
      ElementsAre(
          " SYS:                    5,000,000   80,000,000      500 (Zevro PROGRAM volume)",
          " DATA:                   6,000,000   90,000,000      600 (Zevro   DATA  volume)"));
}

}  // namespace
}  // namespace zevro::test

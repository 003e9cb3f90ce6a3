/*
 * Lays out the pages of the report: headings, page breaks and the closing legend.
 * ReportHeadingSetUp comes first, because it builds the heading and fixes the time that PageHeader
 * prints on every page. After that a section calls PageBreak before it prints, and PageBreak
 * starts a new page when the lines would not fit. LinesOnPage carries the position on the page
 * between these calls.
 */
#include "status_report/page_frame.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "status_report/line_format.h"

namespace zevro {
namespace {

constexpr int kPageWidth = 80;

// The heading's first line, which holds only the printer's codes, does not count.
constexpr int kHeadingLines = 7;
// Four lines that every heading has, and five from DirectoryColumnTitles. The plain heading adds
// three to the four.
constexpr int kDirectoryHeadingLines = 9;

std::string DashLine() { return Repeated('-', kPageWidth); }

// Counts columns from 1: a text of 19 on a width of 80 starts in column 31. A text wider than the
// line can give 0 or less, so callers check the column before they write.
int CentredColumn(std::string_view text, int width) { return (width - Length(text)) / 2 + 1; }

// The text must fit into the line from that column on, or the line grows.
void WriteOver(std::string& line, int column, std::string_view text) {
  line.replace(column - 1, text.size(), text);
}

// The result is itself a format for FormatLine, with fields for date, time and page number in that
// order.
std::string HeadingFormat(std::string_view title, int left_column, int width) {
  constexpr std::string_view kDateAndTime = R"(\     \  \   \)";
  constexpr std::string_view kPage = "Page ####";
  std::string format = Blanks(width);
  WriteOver(format, left_column, kDateAndTime);
  const int page_column = width - Length(kPage) + 1;
  WriteOver(format, page_column, kPage);

  constexpr int kGap = 2;
  const int column = CentredColumn(title, width);
  // A title that would come within two columns of the time or the page number is left out whole,
  // not cut. On a width of 80 the page starts in column 72. The title must hold no "#", which
  // would be taken for the page number's field.
  if (column >= left_column + Length(kDateAndTime) + kGap &&
      column + Length(title) + kGap <= page_column) {
    WriteOver(format, column, title);
  }
  return format;
}

std::string CompanyLine(const HeadingTexts& texts, int left_column, int width) {
  constexpr int kPrefixWidth = 2;
  std::string line = Blanks(width);
  WriteOver(line, left_column, texts.Prefix.substr(0, kPrefixWidth));

  std::string padded(texts.Company);
  // NULs become blanks so that Trim removes them too; otherwise they would count in the centring.
  std::ranges::replace(padded, '\0', ' ');
  const std::string_view name = Trim(padded);
  const int column = CentredColumn(name, width);
  // With the prefix in column 1 and a width of 80, names of up to 72 characters are printed and
  // longer ones left out.
  if (column > left_column + kPrefixWidth + 1 && column + Length(name) < width) {
    WriteOver(line, column, name);
  }
  return line;
}

// "07JUL93"
std::string HeadingDate(const DateTime& date) {
  constexpr std::array kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // A month outside 1 to 12 makes at() throw.
  return TwoDigits(date.Day) + kMonths.at(date.Month - 1) + TwoDigits(date.Year);
}

void DirectoryColumnTitles(ReportState& report) {
  const std::string title = "Directory of " + report.Frame.Common.DataPath;
  PrintLines(report,
             {Blanks(kPageWidth / 2 - Length(title) / 2) + title, kBlankReportLine, DashLine(),
              " File                       RHSVDA?M    Bytes      Date       Time", DashLine()});
}

// Closes a directory page. PageBreak does not count these three lines, so the paper needs room for
// them below kPageLength.
void DirectoryLegend(ReportState& report) {
  if (!report.DirectoryPages) return;
  PrintLines(report,
             {DashLine(), "RHSVDA?M      R=Read only     H=Hidden     S=System     V=Volume",
              "              D=Directory     A=Archive    M=Multiuser shareable"});
}

}  // namespace

ReportHeading ReportHeadingLine(const HeadingTexts& texts, int left_column, int width) {
  return {HeadingFormat(texts.Title, left_column, width), CompanyLine(texts, left_column, width)};
}

void ReportHeadingSetUp(ReportState& report) {
  const RecordBuffer& context = report.Frame.Common.SharedContext;
  report.Heading = ReportHeadingLine({.Title = "ZEVRO STATUS REPORT",
                                      .Prefix = context.Get(shared_context::kReportPrefix),
                                      .Company = context.Get(shared_context::kCompanyName)},
                                     1, kPageWidth);
  report.Begun = report.Frame.Station.Clock.Now();
}

void PageHeader(ReportState& report) {
  const ReportPrinterCodes& codes = report.Frame.Common.ReportPrinterCodes;
  // No eject before the first page, which would waste a sheet.
  PrintLine(report, (report.PageNumber > 0 ? codes.PageEject : "") + codes.TopOfPage);
  ++report.PageNumber;
  // The time's field leaves out the seconds.
  const std::string title_line =
      FormatLine(report.Heading.Format,
                 {HeadingDate(report.Begun), TimeText(report.Begun), report.PageNumber});
  PrintLines(report, {kBlankReportLine, title_line, report.Heading.CompanyLine, kBlankReportLine});

  if (report.DirectoryPages) {
    DirectoryColumnTitles(report);
    report.LinesOnPage = kDirectoryHeadingLines;
  } else {
    PrintLines(report, {kBlankReportLine, DashLine(), kBlankReportLine});
    report.LinesOnPage = kHeadingLines;
  }
}

void PageBreak(ReportState& report, int lines_needed) {
  // Lines that fill the page exactly still fit. The request only tests for room and is not added
  // to LinesOnPage.
  if (report.LinesOnPage + lines_needed <= kPageLength) return;
  DirectoryLegend(report);
  PageHeader(report);
}

void ReportEndLine(ReportState& report) {
  const ReportPrinterCodes& codes = report.Frame.Common.ReportPrinterCodes;
  DirectoryLegend(report);
  PrintLine(report, codes.TopOfPage + codes.PageEject);
}

}  // namespace zevro

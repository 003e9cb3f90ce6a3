// The pages of the report: their headings, the legend at the foot of a directory page, and where
// one page ends and the next begins.
#pragma once

#include <string_view>

#include "status_report/report_output.h"

namespace zevro {

inline constexpr int kPageLength = 60;
inline constexpr std::string_view kBlankReportLine = " ";

struct HeadingTexts {
  std::string_view Title;
  std::string_view Prefix;  // two characters at the left of the company line
  std::string_view Company;
};

// The title and the company are centred. One that would run into its neighbours is left out.
ReportHeading ReportHeadingLine(const HeadingTexts& texts, int left_column, int width);

// Fixes what the headings of all pages say, the date and time too.
void ReportHeadingSetUp(ReportState& report);

// Begins a page, and ejects the one before it.
void PageHeader(ReportState& report);

// Begins a new page unless this one has room for so many lines.
void PageBreak(ReportState& report, int lines_needed);

// Ends the last page.
void ReportEndLine(ReportState& report);

}  // namespace zevro

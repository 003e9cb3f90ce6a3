/*
 * Prints the current period of each installed module, as its control file has it. The table
 * kModules ties a module's flag to its control file and to the function that words the period.
 * ModulePeriodsSection goes through it in order, and for each installed module reads the one
 * control record and passes it to that function. A record that cannot be read arrives as blanks,
 * so the line is still printed, without figures.
 */
#include "base/number_text.h"
#include "base/text.h"
#include "records/category_files.h"
#include "status_report/module_files.h"
#include "status_report/page_frame.h"
#include "status_report/sections.h"

namespace zevro {
namespace {

constexpr int kLabelWidth = 24;

// Some modules store only two digits. What is no number is shown as it is stored.
std::string YearWithCentury(std::string_view year) {
  // The digit check comes before the conversion, so a blank year from an unread record ends up as
  // four blanks.
  if (Length(year) == 2 && IsAllDigits(year)) {
    return std::to_string(FullYear(WholeNumberValue(year)));
  }
  return RightJustified(year, 4);
}

// "07-1993"
template <Field kMonth, Field kYear>
std::string Period(const RecordBuffer& control) {
  // The fields are template arguments, not parameters, so that each pair yields a plain function
  // that fits Module::PeriodText.
  return std::string(control.Get(kMonth)) + "-" + YearWithCentury(control.Get(kYear));
}

// "07-92 to 06-93"
std::string LedgerYear(const RecordBuffer& control) {
  // The stored order is year, then month: "9307" becomes "07-93". Unlike Period, this adds no
  // century.
  const auto period = [&](Field yymm) {
    return std::string(control.Get(yymm.Slice(2, 2))) + "-" +
           std::string(control.Get(yymm.Slice(0, 2)));
  };
  return period(ledger_control_record::kFirstPeriod) + " to " +
         period(ledger_control_record::kLastPeriod);
}

struct Module {
  std::string_view Label;
  bool ModuleInstalledFlags::*Installed;
  const FileDefinition& ControlFile;
  std::string (*PeriodText)(const RecordBuffer& control);
};

// The order here is the order on the report. A label must stay shorter than kLabelWidth, or it
// runs into the period.
constexpr Module kModules[] = {
    {" Production Billing", &ModuleInstalledFlags::ProductionBilling, kBillingControlFile,
     Period<billing_control_record::kPeriodMonth, billing_control_record::kPeriodYear>},
    {" Media Billing", &ModuleInstalledFlags::MediaBilling, kMediaControlFile,
     Period<media_control_record::kPeriodMonth, media_control_record::kPeriodYear>},
    {" Accounts Receivable", &ModuleInstalledFlags::Receivables, kReceivablesControlFile,
     Period<receivables_control_record::kPeriodMonth, receivables_control_record::kPeriodYear>},
    {" Time History", &ModuleInstalledFlags::TimeHistory, kTimeHistoryControlFile,
     Period<time_history_control_record::kPeriodMonth, time_history_control_record::kPeriodYear>},
    {" Accounts Payable", &ModuleInstalledFlags::Payables, kPayablesControlFile,
     Period<payables_control_record::kPeriodMonth, payables_control_record::kPeriodYear>},
    {" General Ledger", &ModuleInstalledFlags::GeneralLedger, kLedgerControlFile, LedgerYear},
};

// Blank when the file has none.
RecordBuffer ReadControlRecord(FrameState& frame, const FileDefinition& definition) {
  KeyedFile control(frame, definition);
  AccessFile(control, FileOperation::kOpen);
  // The fill replaces whatever the buffer holds after a failed read; the file is closed either
  // way.
  if (AccessFile(control, FileOperation::kFirst) != FileStatus::kDone) control.Record.Fill(' ');
  AccessFile(control, FileOperation::kClose);
  return control.Record;
}

}  // namespace

void ModulePeriodsSection(ReportState& report) {
  PageBreak(report, 8);
  PrintLines(report, {kBlankReportLine, " Module Periods",
                      " ------------------------------------------------------"});
  for (const Module& module : kModules) {
    // Skipped before its control file is touched, since a module that is not installed need not
    // have one.
    if (!(report.Frame.Common.ModuleInstalledFlags.*module.Installed)) continue;
    const RecordBuffer control = ReadControlRecord(report.Frame, module.ControlFile);
    PrintLine(report, LeftJustified(module.Label, kLabelWidth) + module.PeriodText(control));
  }
}

}  // namespace zevro

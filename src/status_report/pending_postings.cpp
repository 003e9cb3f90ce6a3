// The two sections that say which operators have left work to be posted or printed.
#include <array>

#include "base/text.h"
#include "records/operator_file.h"
#include "status_report/line_format.h"
#include "status_report/module_files.h"
#include "status_report/page_frame.h"
#include "status_report/sections.h"

namespace zevro {
namespace {

// There is a file for each operator: the prefix, the ID and ".DAT".
struct PendingList {
  // The search pattern is this and "*.DAT", and OwnerOf cuts the same number of characters off
  // each name it finds.
  std::string_view Prefix;
  std::string_view Heading;
};

// In the order of PendingKind.
constexpr std::array<PendingList, 3> kPendingLists{{
    {"PBLOG", " Operator(s) with Production Billing Data Entry Verification Lists to print:"},
    {"MBLOG", " Operator(s) with Media Billing Data Entry Verification Lists to print:"},
    {"APINV", " Operator(s) with Accounts Payable invoices to post:"},
}};

// Six lines are asked for though four are printed, so that the first operator still fits under the
// heading on the same page.
void PrintReceiptsHeading(ReportState& report) {
  PageBreak(report, 6);
  PrintLines(report, {kBlankReportLine, " Account Receivable unposted receipts/credits",
                      "    Operator                        Type",
                      "    ------------------------------  -------"});
}

std::string_view ReceiptTypeText(char type) {
  switch (type) {
    case 'R': return "receipt";
    case 'C': return "credit";
    default: return "";
  }
}

// One line for each run of records with the same operator and type.
void PrintReceiptOwners(ReportState& report, KeyedFile& receipts, KeyedFile& operators) {
  namespace layout = receipt_header_record;
  // The ID and type of the last record read. It is empty until the first record has been dealt
  // with, and never afterwards, since the type adds a character even to a blank ID.
  std::string previous;
  for (FileOperation read = FileOperation::kFirst;
       AccessFile(receipts, read, layout::kOperatorKeyNumber) == FileStatus::kDone;
       read = FileOperation::kNext) {
    const std::string id(receipts.Record.Get(layout::kOperatorId));
    const char type = receipts.Record.GetCharacter(layout::kType);
    // The heading waits for the first record, so a file without records leaves no trace in the
    // report.
    if (previous.empty()) PrintReceiptsHeading(report);
    // Only neighbours are compared: types R, R, C, R for one operator would give three lines.
    if (id + type == previous) continue;
    previous = id + type;
    PageBreak(report, 1);
    PrintLine(report, FormatLine(R"(    \ \  \                       \  \       \)",
                                 {id, OperatorName(operators, id), ReceiptTypeText(type)}));
  }
}

// A list that has been dealt with is empty, or begins with a NUL.
bool HoldsWork(FrameState& frame, const std::string& name) {
  PrepareFileOperation(frame, name, FileOperation::kOpen);
  // This NUL stands in for the byte that an empty file cannot supply, so an empty list and one
  // that begins with a NUL give the same answer.
  char first = '\0';
  frame.Station.Drives.Open(name, OpenMode::kRead).ReadAt(0, {&first, 1});
  return first != '\0';
}

// With the prefix "PBLOG", "PBLOGABC.DAT" loses five characters and then everything from the dot,
// which leaves "ABC". It is padded to the width of the ID field for the lookup in the operator
// file.
std::string OwnerOf(std::string_view file_name, const PendingList& list) {
  const std::string_view rest = file_name.substr(list.Prefix.size());
  return LeftJustified(rest.substr(0, rest.find('.')), operator_record::kId.Width);
}

}  // namespace

void UnpostedReceiptsSection(ReportState& report, KeyedFile& operators) {
  FrameState& frame = report.Frame;
  const std::string name = frame.Common.DataPath + std::string(kReceiptHeaderFile.Name) + ".DAT";
  // Looked at before the file is opened, so that a suite without the module or the file goes on to
  // the next section instead of meeting an error.
  if (!frame.Common.ModuleInstalledFlags.Receivables || !frame.Station.Drives.Exists(name)) return;

  KeyedFile receipts(frame, kReceiptHeaderFile);
  AccessFile(receipts, FileOperation::kOpen);
  PrintReceiptOwners(report, receipts, operators);
  AccessFile(receipts, FileOperation::kClose);
}

void PendingListsSection(ReportState& report, KeyedFile& operators, PendingKind kind) {
  FrameState& frame = report.Frame;
  // The kind is the index into the table, so a new kind needs its entry at the same place. One
  // beyond the table makes at() throw.
  const PendingList& list = kPendingLists.at(static_cast<std::size_t>(kind));
  const std::string& directory = frame.Common.DataPath;
  int listed = 0;
  for (const DirectoryEntry& entry :
       CollectDirectory(frame, directory + std::string(list.Prefix) + "*.DAT")) {
    if (HoldsWork(frame, directory + entry.Name)) {
      if (listed++ == 0) {
        // Room for the blank line, the heading and the first operator.
        PageBreak(report, 3);
        PrintLines(report, {kBlankReportLine, list.Heading});
      }
      const std::string id = OwnerOf(entry.Name, list);
      PrintLine(report, "    " + id + " " + OperatorName(operators, id));
    }
    // Looked at after each file, also one without work. Esc ends this list here, and PrintSections
    // sees Stopped and leaves out the rest.
    PrintKeyCheck(report);
    if (report.Stopped) break;
  }
}

}  // namespace zevro

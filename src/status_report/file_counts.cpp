// The records in the suite's larger files. They are counted in the data files themselves, so that
// no index has to be loaded, or even to be sound.
#include <algorithm>
#include <vector>

#include "base/error.h"
#include "records/index_definitions.h"
#include "status_report/line_format.h"
#include "status_report/page_frame.h"
#include "status_report/sections.h"

namespace zevro {
namespace {

struct Advice {
  std::int64_t Above = 0;  // records
  std::string_view Text;
};

constexpr Advice kPostToLedger{0, "GL post other modules"};
constexpr std::string_view kRemoveOldRecords = "opt. remove old recs.";

struct CatalogueFile {
  std::string_view Name;
  std::string_view Description;
  Advice Message;
  int RecordLength = 0;  // 0: as ZEIDX defines it
};

constexpr CatalogueFile kFileCatalogue[] = {
    {"JOB", "Jobs"},
    {"PBMASTER", "Production Billing master"},
    {"PB2GL", "Production Billing to General Ledger interface", kPostToLedger},
    {"PBGLJRL", "Production Billing General Ledger Journal"},
    {"MBMASTER", "Media Billing master"},
    {"MB2GL", "Media Billing to General Ledger interface", kPostToLedger},
    {"ARCHARG", "Accounts Receivable unposted charges", {0, "AR needs to be posted"}},
    {"ARHIST", "Accounts Receivable history"},
    {"ARTRSHST", "Accounts Receivable receipt history"},
    {"ARTRANS", "Accounts Receivable transactions"},
    {"PRPOST", "Profit Reporting unposted records", {0, "PR needs to be posted"}, 48},
    {"PRMAST", "Profit Reporting master", {25'000, kRemoveOldRecords}},
    {"PBTRINT", "Time History unposted records", {0, "TH needs to be posted"}},
    {"THMASTER", "Time History master"},
    {"JTMASTER", "Job Trafficking tasks"},
    {"JTICK", "Job tickets"},
    {"MOINSERT", "Media Ordering insertions", {3'000, kRemoveOldRecords}},
    {"MOPRTEXT", "Media Ordering print text"},
    {"MOBCTEXT", "Media Ordering broadcast text"},
    {"MOCAMP", "Media Ordering campaigns"},
    {"MOPROD", "Media Ordering products"},
    {"JEMASTER", "Job Estimating estimates"},
    {"JEBILEST", "Job Estimating billing estimates"},
    {"JEHIST", "Job Estimating billing history", {25'000, "weight factor"}},
};
constexpr int kMostCatalogueRows = 30;
static_assert(std::size(kFileCatalogue) <= kMostCatalogueRows);

// The answer is not open when the file cannot be opened. Those of a module that the agency does
// not run are simply not there.
File ProbeFileOpen(FrameState& frame, const std::string& name) try {
  return frame.Station.Drives.Open(name, OpenMode::kRead);
} catch (const DiskError&) {
  return {};
}

int RecordLengthOf(const CatalogueFile& row, KeyedFile& definitions) {
  if (row.RecordLength != 0) return row.RecordLength;
  const int length = DefinedRecordLength(definitions, row.Name).value_or(0);
  if (length <= 0) {
    Raise(ErrorNumber::kRecordMissing,
          "ZEIDX gives no record length for " + std::string(row.Name) + ".");
  }
  return length;
}

std::int64_t RecordsIn(FrameState& frame, const CatalogueFile& row, KeyedFile& definitions) {
  const std::string name = frame.Common.DataPath + std::string(row.Name) + ".DAT";
  const File file = ProbeFileOpen(frame, name);
  if (!file.IsOpen()) return 0;
  const int record_length = RecordLengthOf(row, definitions);
  PrepareFileOperation(frame, name, FileOperation::kNext);
  return CountRecords(file, record_length);
}

}  // namespace

std::int64_t CountRecords(const File& file, int record_length) {
  // Many whole records at a time, and a byte more, which belongs to the pair of the last when the
  // records have only one. Beyond the end of the file that byte is NUL.
  constexpr std::size_t kReadAhead = 65'536;
  const std::size_t step = record_length;
  const std::size_t stride = (kReadAhead / step + 1) * step;
  std::vector<char> bytes(stride + 1);

  std::int64_t count = 0;
  for (std::int64_t position = 0;; position += static_cast<std::int64_t>(stride)) {
    const std::size_t read = file.ReadAt(position, bytes);
    if (read <= stride) bytes[read] = '\0';
    for (std::size_t start = 0; start < std::min(read, stride); start += step) {
      if (bytes[start] != '\0' || bytes[start + 1] != '\0') ++count;
    }
    if (read <= stride) return count;
  }
}

void FileCountsSection(ReportState& report, KeyedFile& definitions) {
  FrameState& frame = report.Frame;
  PageBreak(report, 4);
  PrintLines(report,
             {kBlankReportLine,
              " Zevro files                                      Records         Message",
              " -----------------------------------------------  -------  ---------------------"});

  const FileNumber for_counting = FreeFileNumber(frame);
  for (const CatalogueFile& row : kFileCatalogue) {
    ShowProgress(frame, "Checking file " + std::string(row.Name) + "...");
    const std::int64_t count = RecordsIn(frame, row, definitions);
    if (count == 0) continue;
    constexpr std::string_view kFormat =
        R"( \                                             \  ###,###  \                   \)";
    const std::string_view message = count > row.Message.Above ? row.Message.Text : "";
    PageBreak(report, 1);
    PrintLine(report, FormatLine(kFormat, {row.Description, count, message}));
  }
  ClearProgress(frame);
}

}  // namespace zevro

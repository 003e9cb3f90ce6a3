// The sections of the report, in the order in which they are printed.
//
// They only read, and lock nothing. A file that a section opens is closed when it ends, also after
// an error; the operator file and ZEIDX are handed in open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/keyed_file.h"
#include "status_report/report_output.h"

namespace zevro {

// The current accounting period of each installed module.
void ModulePeriodsSection(ReportState& report);

// Who has receipts or credits to post. Prints nothing when nobody has.
void UnpostedReceiptsSection(ReportState& report, KeyedFile& operators);

// The records in each file of the catalogue, with advice where there are too many. Raises error 98
// for a file whose record length ZEIDX does not give.
void FileCountsSection(ReportState& report, KeyedFile& definitions);

// Who has a list of this kind to print or post. Prints nothing when nobody has.
enum class PendingKind { kProductionBilling, kMediaBilling, kPayables };
void PendingListsSection(ReportState& report, KeyedFile& operators, PendingKind kind);

// The room left on the drives or the network's volumes, with warnings, and in memory.
void DiskInfoSection(ReportState& report);

// The entries of the data directory, on pages of their own.
void DirectoryListingSection(ReportState& report);

// The records of a data file that do not begin with two NULs, as a deleted one does. A short
// record at the end counts too. The memory taken does not depend on the size of the file.
std::int64_t CountRecords(const File& file, int record_length);

// The first 500 entries of any kind that match. A search that fails finds none.
std::vector<DirectoryEntry> CollectDirectory(FrameState& frame, const std::string& pattern);

}  // namespace zevro

// The data file utilities.
#pragma once

#include <span>
#include <string>

#include "frame/frame_state.h"
#include "utilities/conversion_table.h"

namespace zevro {

// ZEFJOB makes ZEJOB anew from JOB, and ZEFVEND makes ZEVENDOR anew from APVENDOR. These two alone
// can also be started from the shell.
std::string JobTitleHistoryRebuild(const ProgramCall& call);
std::string VendorFileRebuild(const ProgramCall& call);

// ZEFEMCNV replaces the old employee codes of EMCONV by the new ones in every file that holds any,
// deletes the old employees and EMCONV, and has the files re-indexed. Wherever it was interrupted,
// it can be started again and ends with the same data.
std::string EmployeeCodeConversion(const ProgramCall& call);

// The same over a table of the caller's.
std::string ConvertEmployeeCodes(const ProgramCall& call, std::span<const TableEntry> table);

}  // namespace zevro

/*
 * Finds programs by name and runs them in a chain. Each program returns the name of the next, and
 * RunPrograms looks it up in kPrograms until a name is not there, which ends the chain. All
 * programs of a chain get the same ProgramCall, made from the caller's station and common block.
 */
#include "suite/program_table.h"

#include <utility>

#include "backup/backup_programs.h"
#include "billing_categories/category_programs.h"
#include "clients/client_maintenance.h"
#include "config/config_programs.h"
#include "frame/program_names.h"
#include "invoice_formats/format_loader.h"
#include "operators/operator_programs.h"
#include "status_report/status_report.h"
#include "suite/menu.h"
#include "suite/reindex_program.h"
#include "suite/report_display.h"
#include "suite/starter.h"
#include "utilities/utility_programs.h"

namespace zevro {
namespace {

// A program that the menu or another program names must have an entry here; otherwise its name
// ends the chain without an error.
constexpr std::pair<std::string_view, Program> kPrograms[] = {
    {program_name::kStarter, RunStarter},
    {program_name::kMenu, RunMenu},
    {program_name::kFatalNotice, RunFatalNotice},
    {program_name::kLogon, RunLogon},
    {program_name::kForcedLogoff, RunForcedLogoff},
    {program_name::kLogoff, RunLogoff},
    {program_name::kEndOfJob, RunEndOfJob},
    {program_name::kOperatorList, RunOperatorList},
    {program_name::kDateEntry, RunDateEntry},
    {program_name::kClients, RunClientMaintenance},
    {program_name::kFormatLoader, RunFormatLoader},
    {program_name::kTerminalConfig, RunTerminalConfig},
    {program_name::kPrinterSetup, RunPrinterSetup},
    {program_name::kTimeCategories, RunTimeCategories},
    {program_name::kExpenseCategories, RunExpenseCategories},
    {program_name::kPurchaseCategories, RunPurchaseCategories},
    {program_name::kRetainerCategory, RunRetainerCategory},
    {program_name::kAdvanceCategory, RunAdvanceCategory},
    {program_name::kStatusReport, RunStatusReport},
    {program_name::kReportDisplay, RunReportDisplay},
    {program_name::kReportOptions, RunReportOptions},
    {program_name::kReindex, RunReindex},
    {program_name::kEmployeeConversion, EmployeeCodeConversion},
    {program_name::kJobHistoryRebuild, JobTitleHistoryRebuild},
    {program_name::kVendorRebuild, VendorFileRebuild},
    {program_name::kBackupEngine, RunBackupEngine},
    {program_name::kSelectiveBackup, RunSelectiveBackup},
};

}  // namespace

// The comparison is exact, so a name with trailing blanks or in another case is not found.
Program FindProgram(std::string_view name) {
  for (const auto& [known_name, program] : kPrograms) {
    if (known_name == name) return program;
  }
  return nullptr;
}

// The third member lets a program ask whether a name is known without including this table, which
// itself depends on the programs' headers.
ProgramCall CallAt(Station& station, CommonBlock& common) {
  return {station, common, [](std::string_view name) { return FindProgram(name) != nullptr; }};
}

// Each program has returned before the next one starts, so going back and forth between the menu
// and its choices does not deepen the stack. If the first name is unknown, nothing runs.
void RunPrograms(Station& station, CommonBlock& common, std::string first) {
  const ProgramCall call = CallAt(station, common);
  std::string name = std::move(first);
  while (const Program program = FindProgram(name)) name = program(call);
}

}  // namespace zevro

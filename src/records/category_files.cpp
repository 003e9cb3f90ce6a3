/*
 * Checks the flags of the common block before each operation, and either hands it to AccessFile or
 * answers kDone.
 */
#include "records/category_files.h"

namespace zevro {

FileStatus PbcontrlAccess(KeyedFile& control, FileOperation operation) {
  const CommonBlock& common = control.Frame.Common;
  // The shared context can bring the control file into use even when the billing module is not
  // installed.
  const bool in_use = common.ModuleInstalledFlags.ProductionBilling ||
                      common.SharedContext.Get(shared_context::kUseBillingControl) == "1";
  return in_use ? AccessFile(control, operation) : FileStatus::kDone;
}

FileStatus GlacctnnAccess(KeyedFile& accounts, FileOperation operation) {
  const bool installed = accounts.Frame.Common.ModuleInstalledFlags.GeneralLedger;
  return installed ? AccessFile(accounts, operation) : FileStatus::kDone;
}

FileStatus PrcatAccess(KeyedFile& categories, FileOperation operation) {
  if (categories.Frame.Common.ModuleInstalledFlags.ProfitReporting) {
    return AccessFile(categories, operation);
  }
  // The caller is told kDone, so the record must not keep an earlier code or description.
  categories.Record.Put(profit_category_record::kCode, "");
  categories.Record.Put(profit_category_record::kDescription, "PROF. REPORTING NOT INSTALLED ");
  return FileStatus::kDone;
}

}  // namespace zevro

/*
 * Lists the keyed files with their shapes, and finds, names and creates such files. OpenOrCreate
 * ties the parts together: it locks the file, looks for its data and, when there is none, gets a
 * header from DefinedHeader before it creates. DefinedHeader reads the index definitions, except
 * for two files whose shapes are compiled in. The lock and the look both build on PathOf, so they
 * agree on where a file is.
 */
#include "suite/standard_files.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "config/config_files.h"
#include "records/category_files.h"
#include "records/client_files.h"
#include "records/index_definitions.h"
#include "records/operator_file.h"
#include "runtime/network_services.h"
#include "status_report/module_files.h"
#include "utilities/utility_files.h"

namespace zevro {
namespace {

// Keys is a list of keys, and each key is a list of fields, so the nested braces make one key of
// one field.
FileShape ShapeOf(const FileDefinition& definition) {
  return {.RecordLength = definition.RecordLength, .Keys = {{definition.Key}}};
}

// Name and Description are views, so the texts behind them have to outlive the entry. String
// literals do.
StandardFile Opened(const FileDefinition& definition, std::string_view description) {
  return {definition.Name, description, ShapeOf(definition), true};
}

StandardFile ReceiptHeaders() {
  StandardFile file = Opened(kReceiptHeaderFile, "Receipt headers");
  // This key joins two fields. It is appended, so that the key from the definition stays the
  // first.
  file.Shape.Keys.push_back({receipt_header_record::kOperatorId, receipt_header_record::kType});
  return file;
}

// Another module's file. Here it is only counted or has its employee codes converted, so its shape
// is a stand-in until that module installs its own definition.
StandardFile Defined(std::string_view name, std::string_view description, int length = 256) {
  // OpenedHere is not given and keeps its default, false, which tells these entries from those
  // that Opened makes.
  return {name, description, {.RecordLength = length, .Keys = {{{.Offset = 0, .Width = 16}}}}};
}

}  // namespace

std::vector<StandardFile> StandardFiles() {
  // The list is built anew for each caller. PRPOST alone among the Defined entries gives a length,
  // 48; the rest take 256. PBLOG? holds a character that DefinitionNamed refuses, so not every
  // name here can be passed to it.
  return {
      Opened(kIndexDefinitionFile, "Index definitions"),
      Opened(kOperatorFile, "Operators"),
      Opened(kTerminalConfigFile, "Terminal configuration"),
      Opened(kPrinterFile, "Printer definitions"),
      Opened(kParameterFile, "System parameters"),
      Opened(kClientFile, "Clients"),
      Opened(kEmployeeFile, "Employees"),
      Opened(kDepartmentFile, "Departments"),
      Opened(kJobFile, "Jobs"),
      Opened(kJobTitleHistoryFile, "Job title history"),
      Opened(kBillingCategoryFile, "Billing categories"),
      Opened(kBillingControlFile, "Billing control"),
      Opened(kTaxFile, "Taxes"),
      Opened(kGlAccountFile, "General ledger accounts"),
      Opened(kProfitCategoryFile, "Profit categories"),
      Opened(kApVendorFile, "Payables vendors"),
      Opened(kVendorFile, "Vendors"),
      Opened(kConversionPairFile, "Employee code pairs"),
      Opened(kMediaControlFile, "Media billing control"),
      Opened(kReceivablesControlFile, "Receivables control"),
      Opened(kTimeHistoryControlFile, "Time history control"),
      Opened(kPayablesControlFile, "Payables control"),
      Opened(kLedgerControlFile, "General ledger control"),
      ReceiptHeaders(),
      Defined("ARCHARG", "Unposted charges"),
      Defined("ARHIST", "Receivables history"),
      Defined("ARTRANS", "Receivables transactions"),
      Defined("ARTRSHST", "Receipt history"),
      Defined("JEAUDIT2", "Estimating audit"),
      Defined("JEBILEST", "Billing estimates"),
      Defined("JEHIST", "Estimating history"),
      Defined("JEMASTER", "Estimates"),
      Defined("JTICK", "Job tickets"),
      Defined("JTMASTER", "Trafficking tasks"),
      Defined("MB2GL", "Media billing to ledger"),
      Defined("MBAPPRVD", "Media approvals"),
      Defined("MBMASTER", "Media billing master"),
      Defined("MBTYPE", "Media types"),
      Defined("MOBCTEXT", "Broadcast text"),
      Defined("MOCAMP", "Campaigns"),
      Defined("MOINSERT", "Insertions"),
      Defined("MOPROD", "Products"),
      Defined("MOPRTEXT", "Print text"),
      Defined("PB2GL", "Billing to ledger"),
      Defined("PBGLJRL", "Billing ledger journal"),
      Defined("PBLOG?", "Billing entry logs"),
      Defined("PBMASTER", "Production billing master"),
      Defined("PBRATES", "Billing rates"),
      Defined("PBTIMADJ", "Time adjustments"),
      Defined("PBTRINT", "Unposted time"),
      Defined("PRMAST", "Profit reporting master"),
      Defined("PRPOST", "Unposted profit records", 48),
      Defined("THDAUDT", "Time history audit"),
      Defined("THMASTER", "Time history master"),
  };
}

IndexFileHeader DefinedHeader(FrameState& frame, std::string_view file_name) {
  // These two are answered before the definitions are opened. Looking up the header of the index
  // definitions in their own file would need the very file that is about to be created.
  for (const FileDefinition& built_in : {kIndexDefinitionFile, kTerminalConfigFile}) {
    if (file_name == built_in.Name) return EncodeHeader(ShapeOf(built_in)).value();
  }
  KeyedFile definitions(frame, kIndexDefinitionFile);
  AccessFile(definitions, FileOperation::kOpen);
  return BuildIndexHeader(definitions, file_name);
}

void OpenOrCreate(KeyedFile& file) {
  // Creating empties a file, so nobody else may make and fill it between the look and the deed.
  const std::string path = PathOf(file.Frame, file.Definition);
  // The lock has a name so that it stays in scope to the end of the function, past both the look
  // and the create. A temporary would be gone after this statement.
  const NetworkLock lock = RtLockFileSet(file.Frame.Station, path);
  if (!lock) Raise(ErrorNumber::kRefused, "Another station has locked " + path + ".");
  // Only the data file decides. When the index alone is missing, the file is opened and not
  // created, for creating would empty the data.
  const bool exists = DataFileExists(file.Frame, file.Definition);
  // The header travels in FileCall, which belongs to the frame and not to this file. It is stored
  // only after DefinedHeader has returned, because that makes file calls of its own on the same
  // frame.
  if (!exists) file.Frame.FileCall.Header = DefinedHeader(file.Frame, file.Definition.Name);
  AccessFile(file, exists ? FileOperation::kOpen : FileOperation::kCreate);
}

FileDefinition DefinitionNamed(std::string_view name) {
  // An empty name needs its own test, for all_of is true of an empty range. The width is that of
  // the name field in ZEIDX, so a longer name could have no definition there. The last test
  // refuses CLIENT.DAT and C:CLIENT alike, which keeps extensions and directories out of what
  // PathOf is given.
  if (name.empty() || Length(name) > index_definition_record::kFileName.Width ||
      !std::ranges::all_of(name, IsLetterOrDigit)) {
    Raise(ErrorNumber::kBadFileName,
          "\"" + std::string(name) + "\" is not the name of a keyed file, such as CLIENT.");
  }
  // Only the name and the place are filled in. The record length and the key keep their defaults,
  // so ShapeOf cannot make a useful shape from this.
  return {.Name = name, .InCurrentDirectory = name == kTerminalConfigFile.Name};
}

std::string PathOf(const FrameState& frame, const FileDefinition& definition) {
  // DataPath is put in front as it stands and no separator is added, so it has to end in one:
  // "F:\ZEVRO\" and CLIENT give "F:\ZEVRO\CLIENT".
  return (definition.InCurrentDirectory ? "" : frame.Common.DataPath) +
         std::string(definition.Name);
}

bool DataFileExists(FrameState& frame, const FileDefinition& definition) {
  return frame.Station.Drives.Exists(PathOf(frame, definition) + ".DAT");
}

}  // namespace zevro

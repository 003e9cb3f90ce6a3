#include "suite/init_station.h"

#include <utility>

#include "base/code_page.h"
#include "base/number_text.h"
#include "base/text.h"
#include "config/config_files.h"
#include "record_manager/reindex.h"
#include "records/category_files.h"
#include "records/client_files.h"
#include "records/index_definitions.h"
#include "records/operator_file.h"
#include "records/terminal_slots.h"
#include "suite/embedded_files.h"
#include "suite/load_records.h"
#include "suite/standard_files.h"
#include "suite/station_settings.h"

namespace zevro {
namespace {

bool IsOnNetwork(const Settings& settings) {
  return settings.Drives.contains(kSharedDrive) && !settings.Drives.at(kSharedDrive).Volume.empty();
}

// A directory that is there already refuses to be made; so does one that another station has just
// made.
void MakeDirectory(Drives& drives, const std::string& name) try {
  drives.MakeDirectory(name);
} catch (const DiskError&) {
  if (!drives.IsSameDirectory(name, name)) throw;
}

void WriteTextFile(Drives& drives, const EmbeddedFile& embedded) {
  if (drives.Exists(embedded.Name)) return;
  File file = drives.OpenReplacement(embedded.Name);
  std::string text;
  for (const std::string& line : SplitLines(Cp437(embedded.Text))) text += line + "\r\n";
  file.WriteAt(0, text);
  drives.Commit(std::move(file));
}

// "zevro reindex" needs a station that is set up, so init cannot leave this to it.
void EnsureIndex(FrameState& frame, const FileDefinition& definition) {
  const std::string path = PathOf(frame, definition);
  if (!DataFileExists(frame, definition) || frame.Station.Drives.Exists(path + ".IDX")) return;
  Reindex(frame.Station.Drives, path, DefinedHeader(frame, definition.Name));
}

// Inserts the record unless the file has one already. Either way the file's first is then read.
void EnsureFirstRecord(KeyedFile& file, const RecordBuffer& record) {
  OpenOrCreate(file);
  if (AccessFile(file, FileOperation::kFirst) == FileStatus::kDone) return;
  file.Record.Put({.Width = file.Record.Length()}, record.Bytes());
  AccessFile(file, FileOperation::kInsert);
}

void EnsureOnlyRecord(FrameState& frame, const FileDefinition& definition,
                      const RecordBuffer& record) {
  KeyedFile file(frame, definition);
  EnsureFirstRecord(file, record);
  AccessFile(file, FileOperation::kClose);
}

void PutStandardDataPath(const Settings& settings, RecordBuffer& config) {
  namespace layout = terminal_config_record;
  const bool shared = IsOnNetwork(settings);
  const std::string drive(1, shared ? kSharedDrive : settings.CurrentDrive);
  // On the share a station must not go on as a single user, whom the others would not see.
  if (config.Get(layout::kDataDrive) != drive) config.Put(layout::kNetworkType, shared ? "1" : "0");
  config.Put(layout::kDataDrive, drive);
  config.Put(layout::kDataPath, (shared ? "" : settings.CurrentDirectory) + "\\DATA\\");
}

RecordBuffer NewTerminalConfig(const Settings& settings) {
  namespace layout = terminal_config_record;
  RecordBuffer config(layout::kLength);
  PutDisplaySetup(config, /*monochrome=*/true, kMonochromeDisplay);
  PutDisplaySetup(config, /*monochrome=*/false, kColourDisplay);
  PutStandardDataPath(settings, config);
  config.Put(layout::kDateFormat, "1");
  config.Put(layout::kCountry, "0");
  for (int form = 0; form < shared_context::kFormCount; ++form) {
    config.Put(layout::FormNumber(form), ZeroFilledNumber(form + 1, layout::FormNumber(0).Width));
    config.Put(layout::DefaultPrinter(form), "L");
  }
  config.Put(layout::kTerminal, ZeroFilledNumber(settings.Terminal, layout::kTerminal.Width));
  config.Put(layout::kShowUnauthorized, "N");
  return config;
}

// Sets the DataPath. One that holds no operator file gives way to the standard one.
void SettleDataPath(FrameState& frame, InitResult& result) {
  const Settings& settings = frame.Station.Settings;
  std::string& data_path = frame.Common.DataPath;
  EnsureIndex(frame, kTerminalConfigFile);
  KeyedFile config(frame, kTerminalConfigFile);
  EnsureFirstRecord(config, NewTerminalConfig(settings));
  data_path = DataPathOf(config.Record);
  if (!DataFileExists(frame, kOperatorFile)) {
    // The configuration program leaves a blank record when it is abandoned on an empty file.
    if (IsBlank(config.Record.Bytes())) config.Record = NewTerminalConfig(settings);
    PutStandardDataPath(settings, config.Record);
    if (DataPathOf(config.Record) != data_path) {
      result.MistypedDataPath = std::exchange(data_path, DataPathOf(config.Record));
      AccessFile(config, FileOperation::kUpdate);
    }
    MakeDirectory(frame.Station.Drives, data_path.substr(0, data_path.size() - 1));
  }
  AccessFile(config, FileOperation::kClose);
}

void EnsureKeyedFiles(FrameState& frame) {
  const std::vector<StandardFile> standard_files = StandardFiles();
  EnsureIndex(frame, kIndexDefinitionFile);
  KeyedFile definitions(frame, kIndexDefinitionFile);
  OpenOrCreate(definitions);
  for (const StandardFile& file : standard_files) {
    // A definition that is there already makes this a duplicate, and stays.
    definitions.Record = IndexDefinitionOf(file.Name, file.Description, file.Shape);
    AccessFile(definitions, FileOperation::kInsert);
  }
  AccessFile(definitions, FileOperation::kClose);

  for (const StandardFile& standard : standard_files) {
    if (!standard.OpenedHere) continue;
    KeyedFile file(frame, DefinitionNamed(standard.Name));
    EnsureIndex(frame, file.Definition);
    // The operator file is made last, since it is the sign of a data path that is ready.
    if (standard.Name == kOperatorFile.Name) continue;
    if (!DataFileExists(frame, file.Definition)) OpenOrCreate(file);
    AccessFile(file, FileOperation::kClose);
  }
}

RecordBuffer NewParameters() {
  RecordBuffer parameters(parameter_record::kLength);
  parameters.Put(parameter_record::kKey, "01");
  parameters.Put(parameter_record::kNextClientCode, "0001");
  return parameters;
}

RecordBuffer NewBillingControl(const DateTime& today) {
  namespace layout = billing_control_record;
  RecordBuffer control(layout::kLength);
  control.Put(layout::kKey, "1");
  control.Put(layout::kRetainerCategory, "050");
  control.Put(layout::kAdvanceCategory, "060");
  control.Put(layout::kLowestTimeCategory, "100");
  control.Put(layout::kHighestTimeCategory, "199");
  control.Put(layout::kLowestExpenseCategory, "200");
  control.Put(layout::kHighestExpenseCategory, "299");
  control.Put(layout::kLowestPurchaseCategory, "300");
  control.Put(layout::kHighestPurchaseCategory, "399");
  control.Put(layout::kPeriodMonth, TwoDigits(today.Month));
  control.Put(layout::kPeriodYear, std::to_string(today.Year));
  return control;
}

// The stamp makes the header a record that is not empty.
void EnsureControlFile(FrameState& frame) {
  if (frame.Station.Drives.Exists(frame.Common.DataPath + std::string(kControlFileName))) return;
  ControlFile control(frame);
  ControlFileAccess(control, FileOperation::kOpen);
  StampHeaderWithLogoff(control);
  ControlFileAccess(control, FileOperation::kClose);
}

// Whether its record is sound does not matter here: "zevro operator" mends a damaged one.
bool HasAdministrator(FrameState& frame) {
  if (!DataFileExists(frame, kOperatorFile)) return false;
  KeyedFile operators(frame, kOperatorFile);
  AccessFile(operators, FileOperation::kOpen);
  operators.Record.Put(operator_record::kId, kSystemOperatorId);
  return AccessFile(operators, FileOperation::kGetEqual) == FileStatus::kDone;
}

void AddSample(FrameState& frame, const EmbeddedFile& sample) {
  if (Contains(sample.Name, ".")) return WriteTextFile(frame.Station.Drives, sample);
  KeyedFile file(frame, DefinitionNamed(sample.Name));
  OpenOrCreate(file);
  const bool empty = AccessFile(file, FileOperation::kFirst) != FileStatus::kDone;
  AccessFile(file, FileOperation::kClose);
  if (empty) LoadRecords(frame, sample.Name, sample.Text);
}

}  // namespace

InitResult InitStation(FrameState& frame, bool sample, const PasswordSource& password) {
  Drives& drives = frame.Station.Drives;
  frame.Today = frame.Station.Clock.Now();
  MakeDirectory(drives, frame.Station.Settings.CurrentDirectory);
  MakeDirectory(drives, "IFF");
  for (const EmbeddedFile& help : HelpFiles()) WriteTextFile(drives, help);

  InitResult result;
  SettleDataPath(frame, result);
  EnsureKeyedFiles(frame);
  EnsureOnlyRecord(frame, kParameterFile, NewParameters());
  EnsureOnlyRecord(frame, kBillingControlFile, NewBillingControl(frame.Today));
  EnsureControlFile(frame);
  if (!HasAdministrator(frame)) {
    SetOperator(frame, {.Id = std::string(kSystemOperatorId), .Name = "System administrator"},
                password);
    result.MadeAdministrator = true;
  }
  if (sample) {
    for (const EmbeddedFile& file : SampleFiles()) AddSample(frame, file);
  }
  return result;
}

}  // namespace zevro

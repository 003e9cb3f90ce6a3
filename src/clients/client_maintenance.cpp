/*
 * Runs client maintenance through hooks over one ClientProgram. The tax names are loaded before a
 * record is shown; unpacking a record then notes the first tax it has no flag for. When a change
 * is built, that note decides whether the operator is asked about the client's jobs, and the
 * answer waits in UpdateJobs until the main file access has written the client. The same access
 * moves the next client code on after an insert, so neither follows a write that failed.
 */
#include "clients/client_maintenance.h"

#include <optional>

#include "base/text.h"
#include "clients/client_code.h"
#include "clients/client_screen.h"
#include "clients/format_chooser.h"
#include "clients/job_tax_rules.h"
#include "frame/frame_main.h"
#include "frame/page_display.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "records/category_files.h"
#include "records/client_files.h"
#include "records/file_exists.h"
#include "records/tax_flags.h"
#include "station/dos_name.h"

namespace zevro {
namespace {

using namespace client_field;

constexpr std::string_view kFixedMethod = "F";

struct ClientProgram {
  // The files below are built with a reference to the frame, so it has to stay declared before
  // them.
  MaintenanceFrame Frame;
  KeyedFile Clients{Frame, kClientFile};
  KeyedFile Employees{Frame, kEmployeeFile};
  KeyedFile Parameters{Frame, kParameterFile};
  KeyedFile Taxes{Frame, kTaxFile};
  KeyedFile Jobs{Frame, kJobFile};
  KeyedFile BillingControl{Frame, kBillingControlFile};

  std::optional<zevro::TaxNames> TaxNames;  // read once a run, before any client is shown
  std::optional<int> FirstNewTax;           // of the client last read: a tax without a flag in it
  bool UpdateJobs = false;                  // the operator's answer, until the client is written
};

// Without this module the job file stays closed, and the question that leads to updating jobs is
// never asked.
bool HasProductionBilling(const FrameState& frame) {
  return frame.Common.ModuleInstalledFlags.ProductionBilling;
}

void ClientSetUp(ClientProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  frame.Common.ProgramName = program_name::kClients;
  frame.Common.NextProgram = frame.Common.ReturnProgram;
  frame.MainFile = &program.Clients;
  // Needed for the format hint before a field and for the F1 key, both of which arrive in
  // ClientOnEvent.
  frame.EventsOn = true;
  frame.HookKeys = {Key::kF1};
}

void ClientOpenFiles(ClientProgram& program) {
  for (KeyedFile* file :
       {&program.Clients, &program.Employees, &program.Parameters, &program.Taxes}) {
    AccessFile(*file, FileOperation::kOpen);
  }
  if (HasProductionBilling(program.Frame)) AccessFile(program.Jobs, FileOperation::kOpen);
  PbcontrlAccess(program.BillingControl, FileOperation::kOpen);
  // The control record is read once and stays in its buffer for the run; the default invoice
  // format is taken from there when a code has been entered.
  PbcontrlAccess(program.BillingControl, FileOperation::kFirst);
}

void ClientLoadTaxNames(ClientProgram& program) {
  if (program.TaxNames) return;
  program.TaxNames = ReadTaxNames(program.Taxes);
  EnableTaxFlagFields(program.Frame, kClientTaxFlags, *program.TaxNames);
}

// A tax that is newer than the record applies until the operator says otherwise.
void ClientUnpackTaxFlags(ClientProgram& program) {
  UnpackTaxFlags(program.Frame, kClientTaxFlags);
  // Cleared for each record, so that a new tax found in one client does not carry over to the
  // next.
  program.FirstNewTax.reset();
  for (int position = 0; position < std::ssize(program.TaxNames.value()); ++position) {
    const int field = kClientTaxFlags.FieldOf(position);
    // With five tax names and the flags "YNY" followed by blanks, positions 3 and 4 become "Y" and
    // FirstNewTax is 3, counted from 0.
    if (!IsBlank(FieldValue(program.Frame, field))) continue;
    StoreField(program.Frame, field, "Y");
    if (!program.FirstNewTax) program.FirstNewTax = position;
  }
}

void ClientPackTaxFlags(ClientProgram& program) {
  PackTaxFlags(program.Frame, kClientTaxFlags);
  // The names have to be loaded by now, since taking the value of an empty optional throws.
  BlankUnnamedTaxFlags(program.Frame, kClientTaxFlags, program.TaxNames.value());
}

void OfferNextClientCode(ClientProgram& program) {
  // Read again for every new record, because other stations move the counter too. The offer
  // reserves nothing: the counter changes only after a client has been inserted.
  program.Frame.Fields[kCode].Default = ReadNextClientCode(program.Parameters);
}

void ClientOnEvent(ClientProgram& program, HookEvent event) {
  switch (event) {
    case HookEvent::kNewRecord:
      OfferNextClientCode(program);
      ClientLoadTaxNames(program);
      break;
    case HookEvent::kBeforeField: ShowFormatHint(program.Frame); break;
    case HookEvent::kHookKey: ChooseDetailFormat(program.Frame); break;
    case HookEvent::kPageKey: program.Frame.KeepCursor = false; break;
    default: break;
  }
}

// Fills gaps only; whatever the operator or the record already gave stays.
void FillIfBlank(MaintenanceFrame& frame, int field, std::string_view value) {
  if (IsBlank(FieldValue(frame, field))) StoreField(frame, field, value);
}

// The name is shown either way, so that the operator sees why the cursor stays.
void CheckAccountExecutive(ClientProgram& program) {
  KeyedFile& employees = program.Employees;
  // The code goes into the employee buffer as the key for the read that follows.
  employees.Record.Put(employee_record::kCode, FieldValue(program.Frame, kAccountExecutive));
  const FileStatus status = EmployeeAccess(employees, FileOperation::kGetEqual);
  PrintBeside(program.Frame, kAccountExecutive, employees.Record.Get(employee_record::kName));
  if (status != FileStatus::kDone) program.Frame.RefuseFlag = Refusal::kRefused;
}

// Only a plain name can be that of a format: any other could lead out of their directory.
void CheckCustomFormatFile(MaintenanceFrame& frame) {
  const std::string name(Trim(FieldValue(frame, kCustomFormat)));
  if (name.empty()) return;
  const std::string file = name + ".IFF";
  // The name is checked first, so one that is not a plain DOS name is refused without touching the
  // disk. "STD" is looked for as IFF\STD.IFF, and no entry at all is accepted.
  if (!IsDosName(file) || FileExists(frame.Station.Drives, "IFF\\" + file) != DosError::kNone) {
    frame.RefuseFlag = Refusal::kRefused;
  }
}

// The fixed method needs its amount, and no other method may keep one.
void ApplyMethod(MaintenanceFrame& frame, int method_field, int amount_field) {
  const bool fixed = FieldValue(frame, method_field) == kFixedMethod;
  // Set in both directions, because the field settings outlast the record: "F" opens the amount
  // and requires it, and any other method closes it again.
  frame.Fields[amount_field].Type = fixed ? FieldType::kNumber : FieldType::kDisplayOnly;
  frame.Fields[amount_field].Required = fixed;
  if (fixed) return;
  StoreField(frame, amount_field, "");
  // The stored value was just blanked, so the screen has to be brought into line with it.
  ShowFieldValue(frame, amount_field);
}

// Serves adding and changing alike. Each case acts on the field just left, so an amount follows
// its method at once and not only when the record is written.
void ClientFieldChecks(ClientProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  switch (frame.FieldIndex) {
    case kCode:
      FillIfBlank(frame, kCustomFormat,
                  program.BillingControl.Record.Get(billing_control_record::kDefaultInvoiceFormat));
      break;
    case kAccountExecutive: CheckAccountExecutive(program); break;
    case kChargeTimeMethod: ApplyMethod(frame, kChargeTimeMethod, kFixedHourlyRate); break;
    case kMarkupMethod: ApplyMethod(frame, kMarkupMethod, kFixedMarkupPercent); break;
    case kCustomFormat: CheckCustomFormatFile(frame); break;
    default: break;
  }
}

void ClientBuildNewRecord(ClientProgram& program) { ClientPackTaxFlags(program); }

// Older records may lack these answers, which are required.
void ClientPrepareChange(ClientProgram& program) {
  for (const int field : {kExpenseDetail, kPurchaseDetail, kCombineJobs}) {
    FillIfBlank(program.Frame, field, program.Frame.Fields[field].Default);
  }
}

void ClientBuildChangedRecord(ClientProgram& program) {
  ClientPackTaxFlags(program);
  // Set anew for each change, so an old answer cannot reach another client. The test asks whether
  // FirstNewTax holds a position, not whether that is above zero: a new tax in position 0 counts
  // as well. The operator is asked only when the first two conditions hold.
  program.UpdateJobs = HasProductionBilling(program.Frame) && program.FirstNewTax &&
                       ConfirmJobTaxRules(program.Frame);
}

// The counter and the jobs follow here and nowhere else: any earlier the write may still be
// refused, and any later the buffer may hold a neighbouring client.
FileStatus ClientMainFileAccess(ClientProgram& program, FileOperation operation) {
  const FileStatus status = AccessFile(program.Clients, operation);
  if (status != FileStatus::kDone) return status;
  if (operation == FileOperation::kInsert) {
    // The counter follows the code that was really written, which may differ from the one offered.
    AdvanceNextClientCode(program.Parameters, program.Clients.Record.Get(client_record::kCode));
  }
  if (operation == FileOperation::kUpdate && program.UpdateJobs) {
    // UpdateJobs becomes true only when FirstNewTax holds a position, which is why its value can
    // be taken here.
    UpdateJobTaxRules(program.Jobs, program.Clients.Record, program.FirstNewTax.value());
  }
  return status;
}

LookupChoice ClientChooseLookupFile(ClientProgram& program, int field) {
  // Every other field gets a null file, as it has nothing to look up.
  return {.File = field == kAccountExecutive ? &program.Employees : nullptr};
}

void ShowAccountExecutive(ClientProgram& program) {
  if (IsBlank(FieldValue(program.Frame, kAccountExecutive))) {
    // Blanks as wide as a name wipe the one left from the client shown before. A code that is not
    // blank goes through the full check, which prints the name and can also refuse.
    PrintBeside(program.Frame, kAccountExecutive, Blanks(employee_record::kName.Width));
  } else {
    CheckAccountExecutive(program);
  }
}

// For the pages on which the code itself is out of sight.
void ShowClientBanner(MaintenanceFrame& frame) {
  UseHeadingColours(frame);
  frame.Screen.PrintAt(1, 1, "(Client " + std::string(FieldValue(frame, kCode)) + ")");
}

void ClientShowFieldExtra(ClientProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  const int field = frame.FieldIndex;
  if (field == kAccountExecutive) ShowAccountExecutive(program);
  // The names are drawn in one go when the first flag is shown, starting in that flag's row, and
  // not again for each flag.
  if (field == kFirstTaxFlag) {
    ShowTaxNames(frame, program.TaxNames.value(), frame.Fields[field].Row);
  }
  if (field == kChargeTimeMethod || field == kFirstTaxFlag) ShowClientBanner(frame);
}

}  // namespace

std::string RunClientMaintenance(const ProgramCall& call) {
  // The hooks all work on this one object, so what one of them notes, such as FirstNewTax, is
  // there for the next; it lives until FrameMain returns.
  ClientProgram program{call};
  return FrameMain(program.Frame, ClientScreen(),
                   {.SetUp = Hook(ClientSetUp, program),
                    .OpenFiles = Hook(ClientOpenFiles, program),
                    .OnEvent = Hook(ClientOnEvent, program),
                    .AfterFieldAdd = Hook(ClientFieldChecks, program),
                    .AfterFieldChange = Hook(ClientFieldChecks, program),
                    .BuildNewRecord = Hook(ClientBuildNewRecord, program),
                    .BeforeSearch = Hook(ClientLoadTaxNames, program),
                    .UnpackRecord = Hook(ClientUnpackTaxFlags, program),
                    .PrepareChange = Hook(ClientPrepareChange, program),
                    .BuildChangedRecord = Hook(ClientBuildChangedRecord, program),
                    .MainFileAccess = Hook(ClientMainFileAccess, program),
                    .ChooseLookupFile = Hook(ClientChooseLookupFile, program),
                    .ShowFieldExtra = Hook(ClientShowFieldExtra, program)});
}

}  // namespace zevro

/*
 * Runs the maintenance of all five kinds of billing category through one set of hooks. Each public
 * routine passes its CategoryKind to RunCategoryProgram, which hands FrameMain the hooks over a
 * single CategoryProgram. Opening the files reads the range of numbers, which the second set-up
 * pass then turns into limits for the number field and the search match uses to hide the other
 * kinds' records. The tax names come with the first new form or search, and have to be there
 * before a record with tax flags is built.
 */
#include "billing_categories/category_programs.h"

#include <algorithm>

#include "base/text.h"
#include "billing_categories/category_descriptions.h"
#include "billing_categories/category_field_checks.h"
#include "frame/frame_main.h"

namespace zevro {
namespace {

void BillingCategorySetUp(CategoryProgram& program) {
  CommonBlock& common = program.Frame.Common;
  common.ProgramName = program.Kind.ProgramName;
  common.NextProgram = common.ReturnProgram;
  // The frame keeps a pointer into the program object, which therefore has to stay where it is for
  // the whole run.
  program.Frame.MainFile = &program.Categories;
}

void OpenLookupFiles(CategoryProgram& program) {
  constexpr FileOperation kOpen = FileOperation::kOpen;
  // A screen without tax columns leaves the tax file closed, and LoadTaxNames returns early for
  // it, so the file is not read either.
  if (!program.Screen.TaxFlags.empty()) AccessFile(program.Taxes, kOpen);
  GlacctnnAccess(program.Accounts, kOpen);
  PrcatAccess(program.ProfitCategories, kOpen);
  PbcontrlAccess(program.Control, kOpen);
  if (program.Kind.OpensDepartments) AccessFile(program.Departments, kOpen);
}

void BillingCategoryOpenFiles(CategoryProgram& program) {
  AccessFile(program.Categories, FileOperation::kOpen);
  OpenLookupFiles(program);
  KeyedFile& control = program.Control;
  PbcontrlAccess(control, FileOperation::kFirst);
  // The ends are copied into strings of the program, so they outlast the closing of the control
  // file below.
  program.Range.Lowest = TrimRight(control.Record.Get(program.Kind.Lowest));
  program.Range.Highest = TrimRight(control.Record.Get(program.Kind.Highest));
  PbcontrlAccess(control, FileOperation::kClose);
}

void BillingCategorySecondSetUpPass(CategoryProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  FieldSpec& number = frame.Fields[kCategoryNumberField];
  // An empty range must not let in a category 000, which no program would show again.
  number.Low = std::max(number.Low, program.Range.Lowest);
  // The limits are texts: with a range of "200" to "299" the lower limit rises from "001" to
  // "200".
  number.High = program.Range.Highest;
  for (const int field : program.Screen.FieldsWith(CategoryRole::kProfitCode)) {
    frame.Fields[field].Required = frame.Common.ModuleInstalledFlags.ProfitReporting;
  }
}

void LoadTaxNames(CategoryProgram& program) {
  // Later forms and searches reuse the names of the first.
  if (program.TaxNames || program.Screen.TaxFlags.empty()) return;
  program.TaxNames = ReadTaxNames(program.Taxes);
  for (const TaxFlagFields& flags : program.Screen.TaxFlags) {
    EnableTaxFlagFields(program.Frame, flags, *program.TaxNames);
  }
}

// For a new record or a search, whose fields the frame blanks.
void PrepareNewForm(CategoryProgram& program) {
  LoadTaxNames(program);
  RestoreFieldStates(program);
  ClearLookupDescriptions(program);
  ShowCategoryRange(program);
}

// With its events off, a program hears only of each new record.
void BillingCategoryOnEvent(CategoryProgram& program, HookEvent /*event*/) {
  PrepareNewForm(program);
}

void BillingCategoryUnpackRecord(CategoryProgram& program) {
  for (const TaxFlagFields& flags : program.Screen.TaxFlags) UnpackTaxFlags(program.Frame, flags);
}

// The texts compare like numbers because codes are filled with zeros to one width: in a range of
// "200" to "299", "250" passes and "300" is refused. With an empty range every number lies above
// the upper end and is refused.
void BillingCategorySearchMatch(CategoryProgram& program) {
  const std::string_view number = FieldValue(program.Frame, kCategoryNumberField);
  if (number < program.Range.Lowest || number > program.Range.Highest) {
    program.Frame.RefuseFlag = Refusal::kRefused;
  }
}

void BillingCategoryPrepareChange(CategoryProgram& program) {
  RestoreFieldStates(program);
  if (program.Kind.ClearDescriptions == ClearInChange::kAtStart) ClearLookupDescriptions(program);
}

void BillingCategoryBuildNewRecord(CategoryProgram& program) {
  for (const TaxFlagFields& flags : program.Screen.TaxFlags) {
    PackTaxFlags(program.Frame, flags);
    // Taking the value throws when no names were loaded, so a new form or search has to come
    // before this. A kind without tax columns never gets here.
    BlankUnnamedTaxFlags(program.Frame, flags, program.TaxNames.value());
  }
  program.Categories.Record.PutCharacter(billing_category_record::kKind, program.Kind.Letter);
}

void BillingCategoryBuildChangedRecord(CategoryProgram& program) {
  BillingCategoryBuildNewRecord(program);
  // The descriptions go only after the record is built.
  if (program.Kind.ClearDescriptions == ClearInChange::kAtEnd) ClearLookupDescriptions(program);
}

std::string RunCategoryProgram(const ProgramCall& call, const CategoryKind& kind) {
  // The kind is held by reference and supplies the screen while the program is being built, so
  // Kind has to stay declared before Screen.
  CategoryProgram program{call, kind};
  return FrameMain(program.Frame, program.Screen.Description,
                   {.SetUp = Hook(BillingCategorySetUp, program),
                    .OpenFiles = Hook(BillingCategoryOpenFiles, program),
                    .SecondSetUpPass = Hook(BillingCategorySecondSetUpPass, program),
                    .OnEvent = Hook(BillingCategoryOnEvent, program),
                    .AfterFieldAdd = Hook(CategoryFieldExit, program),
                    .AfterFieldChange = Hook(CategoryFieldExit, program),
                    .BuildNewRecord = Hook(BillingCategoryBuildNewRecord, program),
                    .BeforeSearch = Hook(PrepareNewForm, program),
                    .UnpackRecord = Hook(BillingCategoryUnpackRecord, program),
                    .SearchMatch = Hook(BillingCategorySearchMatch, program),
                    .PrepareChange = Hook(BillingCategoryPrepareChange, program),
                    .BuildChangedRecord = Hook(BillingCategoryBuildChangedRecord, program),
                    .ChooseLookupFile = Hook(BillingCategoryChooseLookupFile, program),
                    .ShowFieldExtra = Hook(BillingCategoryShowFieldExtra, program)});
}

}  // namespace

std::string RunTimeCategories(const ProgramCall& call) {
  return RunCategoryProgram(call, kTimeKind);
}
std::string RunExpenseCategories(const ProgramCall& call) {
  return RunCategoryProgram(call, kExpenseKind);
}
std::string RunPurchaseCategories(const ProgramCall& call) {
  return RunCategoryProgram(call, kPurchaseKind);
}
// Both ends of this kind's range come from the same slot of the control record, so at most one
// number is accepted.
std::string RunRetainerCategory(const ProgramCall& call) {
  return RunCategoryProgram(call, kRetainerKind);
}
std::string RunAdvanceCategory(const ProgramCall& call) {
  return RunCategoryProgram(call, kAdvanceKind);
}

}  // namespace zevro

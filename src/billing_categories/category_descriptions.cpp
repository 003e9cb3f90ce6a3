/*
 * Finds the file behind a field's code, reads the code there and prints its description beside the
 * field. The role that the screen gives a field decides the file, and the program's Kind decides
 * the column, the width and what appears when there is nothing to look up. Showing a field and
 * leaving it both go through LookUpField, but only the field exit acts on its result. The reads
 * use the record buffer of the shared KeyedFile, so each lookup replaces the key that was there.
 */
#include "billing_categories/category_descriptions.h"

#include "base/text.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

constexpr Colour kBlackOnWhite{0, 15};

void ShowLookupDescription(CategoryProgram& program, int field, std::string_view text) {
  MaintenanceFrame& frame = program.Frame;
  // On the tax rule page the same columns hold the flags.
  if (frame.Fields[field].Page != frame.CurrentPage) return;
  const int row = frame.Fields[field].Row;
  const int column = program.Kind.DescriptionColumn;
  UseTextColours(frame);
  // The old text goes first, since a shorter description would not cover a longer one.
  BlankRow(frame, row, column);
  frame.Screen.PrintAt(row, column, text.substr(0, program.Kind.DescriptionWidth));
}

// Depending on the kind, a blank code leaves the last description standing, clears it, or clears
// it unless the file is not open, when the text about the missing module appears.
void ShowBlankCode(CategoryProgram& program, int field, const KeyedFile& file) {
  const BesideBlankCode beside = program.Kind.BlankCode;
  if (beside == BesideBlankCode::kLastDescription) return;
  const bool missing = beside == BesideBlankCode::kMissingModule && !file.Opened;
  ShowLookupDescription(program, field, missing ? kModuleNotInstalled : "");
}

FileStatus ReadCode(KeyedFile& file, CategoryRole role, std::string_view code) {
  // The key must be in the record before the read, because GetEqual takes no other argument that
  // names the code. Put pads a short code with blanks to the key's width.
  file.Record.Put(file.Definition.Key, code);
  switch (role) {
    case CategoryRole::kAccount: return GlacctnnAccess(file, FileOperation::kGetEqual);
    case CategoryRole::kProfitCode: return PrcatAccess(file, FileOperation::kGetEqual);
    default: return AccessFile(file, FileOperation::kGetEqual);
  }
}

bool IsFirstTaxFlag(const CategoryScreen& screen, int field) {
  // The test for an empty list must come first: front() of an empty list is undefined.
  return !screen.TaxFlags.empty() && field == screen.TaxFlags.front().FirstField;
}

}  // namespace

KeyedFile* LookupFileOf(CategoryProgram& program, int field) {
  switch (program.Screen.RoleOf(field)) {
    case CategoryRole::kDepartmentCode: return &program.Departments;
    case CategoryRole::kProfitCode: return &program.ProfitCategories;
    case CategoryRole::kAccount: return &program.Accounts;
    default: return nullptr;
  }
}

bool LookUpField(CategoryProgram& program, int field) {
  KeyedFile* file = LookupFileOf(program, field);
  if (file == nullptr) return true;
  const std::string_view code = FieldValue(program.Frame, field);
  // A blank code never reaches the file, so the record keeps what the last read left in it.
  if (IsBlank(code)) {
    ShowBlankCode(program, field, *file);
    return true;
  }

  const CategoryRole role = program.Screen.RoleOf(field);
  const FileStatus status = ReadCode(*file, role, code);
  // This changes only the text that is shown. The result still comes from the status of the read.
  const bool without_ledger = role == CategoryRole::kAccount && !file->Opened;
  ShowLookupDescription(program, field,
                        without_ledger ? program.Kind.AccountWithoutLedger
                                       : file->Record.Get(file->Definition.Description));
  return status == FileStatus::kDone;
}

void ClearLookupDescriptions(CategoryProgram& program) {
  // Fields are numbered from 1. Those on another page are passed over by ShowLookupDescription.
  for (int field = 1; field <= program.Frame.Fields.Count(); ++field) {
    if (LookupFileOf(program, field) != nullptr) ShowLookupDescription(program, field, "");
  }
}

void ShowCategoryRange(CategoryProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  const std::string message =
      "Categories from " + program.Range.Lowest + " to " + program.Range.Highest + ".";
  // The plain message is cut to the description's width and appears only on the field's own page.
  // The highlighted one below is printed whole, without a page test.
  if (program.Kind.Range == RangeMessage::kPlain) {
    return ShowLookupDescription(program, kCategoryNumberField, message);
  }
  frame.Screen.SetColour(kBlackOnWhite);
  frame.Screen.PrintAt(frame.Fields[kCategoryNumberField].Row, program.Kind.DescriptionColumn,
                       message);
  // Sets the text colours again, so that later output does not take on the highlight.
  UseTextColours(frame);
}

void BillingCategoryShowFieldExtra(CategoryProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  const int field = frame.FieldIndex;
  if (field == kCategoryNumberField) {
    if (program.Kind.Range != RangeMessage::kHighlightedOnNewForm) ShowCategoryRange(program);
  } else if (IsFirstTaxFlag(program.Screen, field)) {
    // value() throws when the names have not been loaded, so a screen with tax flags needs them
    // before its fields are shown.
    ShowTaxNames(frame, program.TaxNames.value(), frame.Fields[field].Row);
  } else {
    // The result is dropped on purpose: a code that is not on file is refused when the field is
    // left, not when it is shown.
    LookUpField(program, field);
  }
}

LookupChoice BillingCategoryChooseLookupFile(CategoryProgram& program, int field) {
  LookupChoice choice{.File = LookupFileOf(program, field)};
  if (program.Kind.AccountsShareHelp && choice.File == &program.Accounts) {
    // All account fields then name the first one as their lookup field. The list has at least one
    // entry here, since this field is itself an account.
    choice.LookupField = program.Screen.FieldsWith(CategoryRole::kAccount).front();
  }
  return choice;
}

}  // namespace zevro

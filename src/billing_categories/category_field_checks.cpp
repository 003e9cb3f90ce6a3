/*
 * Runs when the operator leaves a field: it refuses a code that is not on file, then does what the
 * field's role asks for. A base rate fills in the rates behind it, and an accrual percentage opens
 * or closes its debit account. Both rely on the order of the fields, since the dependent ones are
 * found by counting on from the field just left. Changed values are stored first and then shown.
 */
#include "billing_categories/category_field_checks.h"

#include "base/number_text.h"
#include "base/text.h"
#include "billing_categories/category_descriptions.h"
#include "frame/page_display.h"

namespace zevro {
namespace {

// Rates 2 and 3, as multiples of rate 1.
constexpr double kDefaultRateFactors[] = {1.5, 2.0};

// The debit account must stand directly behind its percentage on every screen.
constexpr int DebitAccountOf(int percent_field) { return percent_field + 1; }

// Whether the amount keeps its value when cut to the width: only zeros behind the point may go.
bool SurvivesCut(std::string_view amount, int width) {
  // In a width of 5, "100.00" passes as "100.0", but "100.25" fails because its 5 would be lost.
  // "1000.00" in a width of 3 fails because the point itself is cut off, and "100" would be left.
  const auto kept = static_cast<std::size_t>(width);
  return amount.size() <= kept ||
         (amount.find('.') < kept && amount.find_first_not_of('0', kept) == std::string_view::npos);
}

// A rate that its field would cut to another amount stays blank, so that it is never billed so.
void FillDefaultRates(MaintenanceFrame& frame, int base_field) {
  const double base_rate = NumberValue(FieldValue(frame, base_field));
  int field = base_field;
  for (const double factor : kDefaultRateFactors) {
    // The field number moves on before any test, so a rate that is skipped does not shift the next
    // one. A base rate of 50 offers 75.00 and 100.00.
    const int width = frame.Fields[++field].Length;
    const std::string rate = FormatAmount(base_rate * factor);
    // A rate that is already filled in is kept, even when the base rate changes later.
    if (!IsBlank(FieldValue(frame, field)) || !SurvivesCut(rate, width)) continue;
    StoreField(frame, field, RightJustified(rate.substr(0, width), width));
    ShowFieldValue(frame, field);
  }
}

void OpenToEntry(FieldSpec& account, bool required) {
  account.Type = FieldType::kNumber;
  account.Required = required;
}

void ApplyAccrualPercent(CategoryProgram& program, int percent_field) {
  MaintenanceFrame& frame = program.Frame;
  const int account = DebitAccountOf(percent_field);
  const bool ledger = frame.Common.ModuleInstalledFlags.GeneralLedger;
  const bool blanks_account = program.Kind.ZeroAccrual == AtZeroAccrual::kBlankAccount;
  // A blank percentage counts as 0, and so closes the account like a zero.
  if (NumberValue(FieldValue(frame, percent_field)) > 0) {
    // The account is required only with a general ledger. Without one, it is opened just for the
    // kinds that blank it at zero, and otherwise stays as it was.
    if (ledger || blanks_account) OpenToEntry(frame.Fields[account], /*required=*/ledger);
    return;
  }
  frame.Fields[account].Type = FieldType::kDisplayOnly;
  // The other kinds keep the account number on the form, closed to entry.
  if (blanks_account) {
    StoreField(frame, account, "");
    ShowFieldValue(frame, account);
  }
}

}  // namespace

void CategoryFieldExit(CategoryProgram& program) {
  MaintenanceFrame& frame = program.Frame;
  const int field = frame.FieldIndex;
  // The refusal does not end the exit; the work for the field's role below is still done.
  if (!LookUpField(program, field)) frame.RefuseFlag = Refusal::kRefused;
  switch (program.Screen.RoleOf(field)) {
    case CategoryRole::kBaseRate: FillDefaultRates(frame, field); break;
    case CategoryRole::kAccrual: ApplyAccrualPercent(program, field); break;
    case CategoryRole::kDepartmentCode:
      if (program.Kind.DepartmentOpensDebitAccounts) RestoreFieldStates(program);
      break;
    default: break;
  }
}

// Opens every debit account and makes it required, whatever its percentage says.
// ApplyAccrualPercent sets an account's state again when its percentage field is left.
void RestoreFieldStates(CategoryProgram& program) {
  for (const int percent_field : program.Screen.FieldsWith(CategoryRole::kAccrual)) {
    OpenToEntry(program.Frame.Fields[DebitAccountOf(percent_field)], /*required=*/true);
  }
}

}  // namespace zevro

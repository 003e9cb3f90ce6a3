/*
 * Builds the screen of each kind: its layout text, its fields, a role for each field and its
 * columns of tax flags. Small functions wrap one another to make a FieldSpec, and AddField appends
 * it together with its role, so a field's number is its place in the list, counted from 1. The
 * calls have to keep their order: first page, tax flags, stamp. AddTaxFlags numbers its fields
 * from the count so far, and AddStamp goes on the page of the last field added.
 */
#include "billing_categories/category_screens.h"

#include <string>
#include <utility>

#include "billing_categories/category_layouts.h"
#include "records/category_files.h"

namespace zevro {
namespace {

using namespace billing_category_record;
using namespace category_layout;
using enum CategoryRole;

constexpr int kTaxRulePage = 1;
// The title and the heading of the tax rule page take rows 3 and 4.
constexpr int kFirstTaxRow = 5;

// The length comes from the slot in the record, so a field cannot be entered wider than it is
// stored.
FieldSpec Number(Field place, int decimals, const char* low, const char* high) {
  return {.Type = FieldType::kNumber,
          .Length = place.Width,
          .Decimals = decimals,
          .NumericFormat = true,
          .Low = low,
          .High = high,
          .Place = place};
}

FieldSpec Text(Field place) { return {.Length = place.Width, .Place = place}; }

// These wrappers take a copy and return it changed, so they can be nested in one expression.
FieldSpec Required(FieldSpec field) {
  field.Required = true;
  return field;
}

FieldSpec WithZeros(FieldSpec field) {
  field.ZeroFill = true;
  return field;
}

// Only the type changes. A code turned into text keeps its zero fill and its limits of "001" and
// "999".
FieldSpec OfType(FieldType type, FieldSpec field) {
  field.Type = type;
  return field;
}

FieldSpec Code(Field place) { return WithZeros(Number(place, 0, "001", "999")); }
FieldSpec Rate(Field place) { return Number(place, 2, "0", "999.99"); }

// The time kind lowers the limit to "0000.01"; the other kinds keep "0001.00". Every account
// starts out as required, the debit accounts included.
FieldSpec Account(Field place, const char* lowest = "0001.00") {
  return Required(WithZeros(Number(place, 2, lowest, "9998.99")));
}

FieldSpec Department() {
  FieldSpec field = Text(kDepartment);
  field.UpperCase = true;
  return field;
}

// Both lists grow together here. RoleOf looks up field n at index n - 1, so a field added to one
// list alone would shift the roles of all that follow.
void AddField(CategoryScreen& screen, int page, Position place, FieldSpec field,
              CategoryRole role = kPlain) {
  field.Page = page;
  field.Row = place.Row;
  field.Column = place.Column;
  screen.Description.Fields.push_back(std::move(field));
  screen.Roles.push_back(role);
}

struct FieldRow {
  int Row;
  FieldSpec Spec;
  CategoryRole Role = kPlain;
};

// The fields of the first page all begin in one column.
void AddFirstPage(CategoryScreen& screen, int column, const std::vector<FieldRow>& rows) {
  for (const FieldRow& row : rows) AddField(screen, 0, {row.Row, column}, row.Spec, row.Role);
}

struct FlagColumn {
  int Column;
  Field Flags;
};

// The operator answers for one tax in every column before going on to the next tax.
void AddTaxFlags(CategoryScreen& screen, const std::vector<FlagColumn>& columns) {
  // The count of fields so far becomes the number of the first flag once it is raised by one. The
  // time screen has 10 fields, so its flags start at 11 with a step of 1. The purchase screen has
  // 12: net starts at 13 and markup at 14, each with a step of 2.
  int first_field = static_cast<int>(screen.Roles.size());
  for (const FlagColumn& column : columns) {
    screen.TaxFlags.push_back({column.Flags, ++first_field, static_cast<int>(columns.size())});
  }
  // Taxes are the outer loop, which gives the numbering that the steps above count on: 13 and 14
  // for the first tax, 15 and 16 for the second.
  for (int position = 0; position < kTaxPositions; ++position) {
    for (const FlagColumn& column : columns) {
      AddField(screen, kTaxRulePage, {kFirstTaxRow + position, column.Column},
               {.Length = 1, .UpperCase = true, .Allowed = "YN"});
    }
  }
}

// The date of the last change on the last page, with the time of day under its right end.
void AddStamp(CategoryScreen& screen, Position date) {
  // Offsets count from the month. With the date at row 21, column 71, the day stands in column 74
  // and the year in 77; the hour goes to row 22, column 74, and the minute to column 77, right
  // under the year.
  constexpr struct {
    FieldType Type;
    int Down;
    int Right;
    const char* Low;
    const char* High;
  } kParts[] = {{FieldType::kClockMonth, 0, 0, "01", "12"},
                {FieldType::kClockDay, 0, 3, "01", "31"},
                {FieldType::kClockYear, 0, 6, "00", "99"},
                {FieldType::kClockHour, 1, 3, "00", "23"},
                {FieldType::kClockMinute, 1, 6, "00", "59"}};
  // The tax rule page if there is one, otherwise the first page. At least one field has to exist
  // already.
  const int page = screen.Description.Fields.back().Page;
  Field place = kStampMonth;
  for (const auto& part : kParts) {
    AddField(screen, page, {date.Row + part.Down, date.Column + part.Right},
             OfType(part.Type, Required(WithZeros(Number(place, 0, part.Low, part.High)))));
    // The parts take consecutive slots of the record, so the order of kParts is also the order in
    // which they are stored.
    place = place.Next(1);
  }
}

}  // namespace

// Gives field numbers, not indexes, in ascending order; the list is empty when no field has the
// role.
std::vector<int> CategoryScreen::FieldsWith(CategoryRole role) const {
  std::vector<int> fields;
  for (int field = 1; field <= std::ssize(Roles); ++field) {
    if (RoleOf(field) == role) fields.push_back(field);
  }
  return fields;
}

// The rates in rows 6 to 8 have to stay next to each other, since the base rate stands for the two
// fields after it. In the same way the debit account has to follow its percent.
CategoryScreen TimeCategoryScreen() {
  CategoryScreen screen{{"Time Billing Category Record", std::string(kTimePage) + kTimeTaxRules}};
  AddFirstPage(screen, 41,
               {{4, Required(Code(kNumber))},
                {5, Required(Text(kDescription))},
                {6, Required(Rate(kRate1)), kBaseRate},
                {7, Rate(kRate2)},
                {8, Rate(kRate3)},
                {9, Department(), kDepartmentCode},
                {10, Code(kProfitCategory), kProfitCode},
                {14, Account(kCreditAccount, "0000.01"), kAccount},
                {17, Required(Number(kAccrualPercent, 0, "0", "100")), kAccrual},
                {18, Account(kDebitAccount, "0000.01"), kAccount}});
  AddTaxFlags(screen, {{42, kTaxFlags}});
  AddStamp(screen, {21, 71});
  return screen;
}

CategoryScreen ExpenseCategoryScreen() {
  CategoryScreen screen{
      {"Misc Expense Billing Category", std::string(kExpensePage) + kExpenseAndRetainerTaxRules}};
  AddFirstPage(screen, 42,
               {{4, Required(Code(kNumber))},
                {5, Required(Text(kDescription))},
                {6, Department(), kDepartmentCode},
                {7, OfType(FieldType::kText, Code(kProfitCategory)), kProfitCode},
                {11, Account(kCreditAccount), kAccount},
                {14, Required(WithZeros(Number(kAccrualPercent, 0, "000", "999"))), kAccrual},
                {15, Account(kDebitAccount), kAccount}});
  AddTaxFlags(screen, {{56, kTaxFlags}});
  AddStamp(screen, {20, 69});
  return screen;
}

// Two pairs of percent and account follow each other, one for the net and one for the markup. The
// profit categories have empty limits, but their role still has them looked up.
CategoryScreen PurchaseCategoryScreen() {
  CategoryScreen screen{{"Outside Purchases Billing Category Record",
                         std::string(kPurchasePage) + kPurchaseTaxRules}};
  AddFirstPage(screen, 41,
               {{4, Required(Code(kNumber))},
                {5, Required(Text(kDescription))},
                {6, Number(kMarkupPercent, -2, ".00001", "99.999")},
                {7, Department(), kDepartmentCode},
                {8, WithZeros(Number(kProfitCategory, 0, "", "")), kProfitCode},
                {9, WithZeros(Number(kMarkupProfitCategory, 0, "", "")), kProfitCode},
                {12, Account(kCreditAccount), kAccount},
                {13, Account(kMarkupCreditAccount), kAccount},
                {16, Number(kAccrualPercent, 0, "000", "100"), kAccrual},
                {17, Account(kDebitAccount), kAccount},
                {18, Number(kMarkupAccrualPercent, 0, "000", "100"), kAccrual},
                {19, Account(kMarkupDebitAccount), kAccount}});
  AddTaxFlags(screen, {{51, kTaxFlags}, {62, kMarkupTaxFlags}});
  AddStamp(screen, {20, 69});
  return screen;
}

// No accrual and no department here: the four fields of the first page are followed by the tax
// flags from field 5 on.
CategoryScreen RetainerCategoryScreen() {
  CategoryScreen screen{{"Retainer Billing Category Records",
                         std::string(kRetainerPage) + kExpenseAndRetainerTaxRules}};
  AddFirstPage(screen, 41,
               {{5, Required(Code(kNumber))},
                {6, Required(Text(kDescription))},
                {7, OfType(FieldType::kText, Code(kProfitCategory)), kProfitCode},
                {11, Account(kCreditAccount), kAccount}});
  AddTaxFlags(screen, {{56, kTaxFlags}});
  AddStamp(screen, {20, 69});
  return screen;
}

// Without tax flags the stamp lands on the first page, as fields 4 to 8.
CategoryScreen AdvanceCategoryScreen() {
  CategoryScreen screen{{"Advance Billing Category Record", kAdvancePage}};
  AddFirstPage(screen, 38,
               {{5, Required(Code(kNumber))},
                {6, Required(Text(kDescription))},
                {10, Account(kCreditAccount), kAccount}});
  AddStamp(screen, {20, 68});
  return screen;
}

}  // namespace zevro

// The five kinds of billing category. One program serves them all: whatever differs between them
// stands in this table or on their screens.
#pragma once

#include <string_view>

#include "billing_categories/category_screens.h"
#include "frame/program_names.h"
#include "records/category_files.h"

namespace zevro {

inline constexpr std::string_view kModuleNotInstalled = "Module not installed";

// How the operator is told which category numbers belong to the kind.
enum class RangeMessage {
  kHighlighted,           // black on white, whenever the number is shown
  kHighlightedOnNewForm,  // the same, but only for adding and searching
  kPlain,                 // like a description, whenever the number is shown
};

// What stands beside a look-up field that is blank.
enum class BesideBlankCode {
  kLastDescription,
  kNothing,
  kMissingModule,  // kModuleNotInstalled where that is so
};

// All kinds start adding and searching without descriptions; some also clear them in a change.
enum class ClearInChange { kNever, kAtStart, kAtEnd };

// What an accrual percent of 0 does to the debit account, besides closing it to entry.
enum class AtZeroAccrual {
  kKeepAccount,   // a percent above 0 opens it again only with general ledger
  kBlankAccount,  // a percent above 0 always opens it; only general ledger requires it
};

struct CategoryKind {
  const char* ProgramName;
  char Letter;  // written into every record, for the suite's modules
  CategoryScreen (*Screen)();

  // The slots of the billing control record that hold the ends of the kind's range of numbers.
  Field Lowest;
  Field Highest;
  RangeMessage Range = RangeMessage::kHighlighted;

  bool OpensDepartments = true;
  int DescriptionColumn = 50;
  int DescriptionWidth = 30;
  BesideBlankCode BlankCode = BesideBlankCode::kLastDescription;
  std::string_view AccountWithoutLedger = kModuleNotInstalled;
  ClearInChange ClearDescriptions = ClearInChange::kNever;
  bool AccountsShareHelp = false;  // every account opens the window of the first

  AtZeroAccrual ZeroAccrual = AtZeroAccrual::kKeepAccount;
  bool DepartmentOpensDebitAccounts = false;
};

inline constexpr CategoryKind kTimeKind{
    .ProgramName = program_name::kTimeCategories,
    .Letter = '1',
    .Screen = TimeCategoryScreen,
    .Lowest = billing_control_record::kLowestTimeCategory,
    .Highest = billing_control_record::kHighestTimeCategory,
    .ClearDescriptions = ClearInChange::kAtStart,
    .AccountsShareHelp = true,
};

inline constexpr CategoryKind kExpenseKind{
    .ProgramName = program_name::kExpenseCategories,
    .Letter = '2',
    .Screen = ExpenseCategoryScreen,
    .Lowest = billing_control_record::kLowestExpenseCategory,
    .Highest = billing_control_record::kHighestExpenseCategory,
    .BlankCode = BesideBlankCode::kNothing,
    .ZeroAccrual = AtZeroAccrual::kBlankAccount,
};

inline constexpr CategoryKind kPurchaseKind{
    .ProgramName = program_name::kPurchaseCategories,
    .Letter = '3',
    .Screen = PurchaseCategoryScreen,
    .Lowest = billing_control_record::kLowestPurchaseCategory,
    .Highest = billing_control_record::kHighestPurchaseCategory,
    .BlankCode = BesideBlankCode::kNothing,
    .ClearDescriptions = ClearInChange::kAtEnd,
    .DepartmentOpensDebitAccounts = true,
};

inline constexpr CategoryKind kRetainerKind{
    .ProgramName = program_name::kRetainerCategory,
    .Letter = '4',
    .Screen = RetainerCategoryScreen,
    .Lowest = billing_control_record::kRetainerCategory,
    .Highest = billing_control_record::kRetainerCategory,
    .Range = RangeMessage::kPlain,
    .OpensDepartments = false,
    .DescriptionColumn = 53,
    .DescriptionWidth = 27,
    .BlankCode = BesideBlankCode::kMissingModule,
    .AccountWithoutLedger = "",
};

inline constexpr CategoryKind kAdvanceKind{
    .ProgramName = program_name::kAdvanceCategory,
    .Letter = '5',
    .Screen = AdvanceCategoryScreen,
    .Lowest = billing_control_record::kAdvanceCategory,
    .Highest = billing_control_record::kAdvanceCategory,
    .Range = RangeMessage::kHighlightedOnNewForm,
    .DescriptionWidth = 25,
    .ClearDescriptions = ClearInChange::kAtEnd,
};

}  // namespace zevro

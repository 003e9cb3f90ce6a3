// The screens of the five kinds of billing category: their layouts, their fields, and the bytes of
// the record that each field shows. Bytes that no field of a kind shows are written back as read.
#pragma once

#include <vector>

#include "frame/program_hooks.h"
#include "records/tax_flags.h"

namespace zevro {

// On every screen.
inline constexpr int kCategoryNumberField = 1;

// What the program does about a field, beyond the frame's checks.
enum class CategoryRole {
  kPlain,
  kBaseRate,  // the next two fields are the higher rates
  kAccrual,   // a percent; the next field is the account that the accrual is debited to
  // These are looked up.
  kDepartmentCode,
  kProfitCode,
  kAccount,
};

struct CategoryScreen {
  ScreenDescription Description;
  std::vector<CategoryRole> Roles;      // one for each field
  std::vector<TaxFlagFields> TaxFlags;  // one for each column of the tax rule page

  CategoryRole RoleOf(int field) const { return Roles.at(field - 1); }
  std::vector<int> FieldsWith(CategoryRole role) const;
};

CategoryScreen TimeCategoryScreen();
CategoryScreen ExpenseCategoryScreen();
CategoryScreen PurchaseCategoryScreen();
CategoryScreen RetainerCategoryScreen();
CategoryScreen AdvanceCategoryScreen();

}  // namespace zevro

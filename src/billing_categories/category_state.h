// The state of a billing category program for one run.
#pragma once

#include <optional>
#include <string>

#include "billing_categories/category_kinds.h"
#include "frame/maintenance_frame.h"

namespace zevro {

// The category numbers of one kind, compared as texts. Without a billing control record both ends
// are empty, and no number lies between them.
struct CategoryRange {
  std::string Lowest;
  std::string Highest;
};

struct CategoryProgram {
  MaintenanceFrame Frame;
  const CategoryKind& Kind;
  const CategoryScreen Screen = Kind.Screen();

  KeyedFile Categories{Frame, kBillingCategoryFile};
  KeyedFile Taxes{Frame, kTaxFile};
  KeyedFile Accounts{Frame, kGlAccountFile};
  KeyedFile ProfitCategories{Frame, kProfitCategoryFile};
  KeyedFile Control{Frame, kBillingControlFile};
  KeyedFile Departments{Frame, kDepartmentFile};

  CategoryRange Range;
  std::optional<zevro::TaxNames> TaxNames;  // read once, for the first add or search
};

}  // namespace zevro

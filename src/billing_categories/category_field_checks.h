// What follows from a value that is entered on a billing category screen: look-ups, the default
// rates, and whether an accrual needs its debit account.
#pragma once

#include "billing_categories/category_state.h"

namespace zevro {

// The after-field hook, for adding and for changing. Refuses a code that is not on file.
void CategoryFieldExit(CategoryProgram& program);

// Undoes what the accrual percents of the last record did to their debit accounts.
void RestoreFieldStates(CategoryProgram& program);

}  // namespace zevro

// What a billing category screen shows beside its fields: the kind's range of numbers, the names
// of the taxes, and the descriptions of the codes that it looks up.
#pragma once

#include "billing_categories/category_state.h"

namespace zevro {

// The file in which the field's code is looked up; null for a field without one.
KeyedFile* LookupFileOf(CategoryProgram& program, int field);

// Shows the description of the field's code. False only when the code is not on file: a blank
// field, a field without a file and a code of a module that is not installed all pass.
bool LookUpField(CategoryProgram& program, int field);

void ClearLookupDescriptions(CategoryProgram& program);
void ShowCategoryRange(CategoryProgram& program);

void BillingCategoryShowFieldExtra(CategoryProgram& program);
LookupChoice BillingCategoryChooseLookupFile(CategoryProgram& program, int field);

}  // namespace zevro

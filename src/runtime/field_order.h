// The order in which fields are entered: that of their numbers, except that with day-first dates
// a day comes before its month.
#pragma once

#include "base/date_time.h"
#include "runtime/field_input.h"
#include "runtime/field_table.h"

namespace zevro {

// Swaps the columns of each month and its day, for a terminal whose dates are day first.
void RtApplyDateOrder(FieldTable& fields);

int FirstEntryField(const FieldTable& fields, DateOrder order);

// The field to enter after this one was left with a key of this class; one more than the count at
// the end. Going back passes over fields that take no input, and stops at the first field.
int RtMoveFieldIndex(const FieldTable& fields, int index, KeyClass key_class, DateOrder order);

}  // namespace zevro

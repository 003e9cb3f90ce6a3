/*
 * Works out which field is entered next. Moves are counted in turns, and a turn is translated into
 * a field number only to look at a field or to return it, so the swap of month and day stays in
 * one function. The swap of the columns on the screen is separate and has to agree with it.
 */
#include "runtime/field_order.h"

#include <utility>

namespace zevro {
namespace {

// The bounds let callers ask about 0 or one past the last field, neither of which starts a pair.
bool IsMonthBeforeDay(const FieldTable& fields, int index) {
  if (index < 1 || index >= fields.Count()) return false;
  const std::pair types(fields[index].Type, fields[index + 1].Type);
  return types == std::pair(FieldType::kMonth, FieldType::kDay) ||
         types == std::pair(FieldType::kClockMonth, FieldType::kClockDay);
}

// The field that has this turn in the walk. Since it only swaps neighbours, it also gives the turn
// of a field.
int InEntryOrder(const FieldTable& fields, int number, DateOrder order) {
  if (order == DateOrder::kMonthFirst) return number;
  // With a month in field 3 and its day in field 4, turn 3 gives 4 and turn 4 gives 3.
  if (IsMonthBeforeDay(fields, number)) return number + 1;
  return IsMonthBeforeDay(fields, number - 1) ? number - 1 : number;
}

}  // namespace

// Goes by the types, which do not change, so a second call would swap the columns back.
void RtApplyDateOrder(FieldTable& fields) {
  for (int index = 1; index < fields.Count(); ++index) {
    if (IsMonthBeforeDay(fields, index)) std::swap(fields[index].Column, fields[index + 1].Column);
  }
}

int FirstEntryField(const FieldTable& fields, DateOrder order) {
  return InEntryOrder(fields, 1, order);
}

int RtMoveFieldIndex(const FieldTable& fields, int index, KeyClass key_class, DateOrder order) {
  const auto field_in = [&](int turn) { return InEntryOrder(fields, turn, order); };
  int turn = InEntryOrder(fields, index, order);
  // From the last turn this gives the count plus one, which belongs to no pair and so comes back
  // unchanged.
  if (!IsBackward(key_class)) return field_in(turn + 1);

  if (key_class == KeyClass::kPageUp) {
    // Goes back to the first turn of the page before. From page 2 it stops where the preceding
    // field is on page 0; from page 0 it reaches turn 1.
    const int page_before = fields[index].Page - 1;
    while (turn > 1 && fields[field_in(turn - 1)].Page >= page_before) --turn;
    return field_in(turn);
  }
  while (turn > 1) {
    if (TakesInput(fields[field_in(--turn)].Type)) break;
  }
  return field_in(turn);
}

}  // namespace zevro

/*
 * Keeps the fields of a screen and hides where each value lives. A field with a place in the
 * record reads and writes the record's own bytes, and one without uses its own string; a place of
 * width 0 tells them apart.
 */
#include "runtime/field_table.h"

#include "base/error.h"
#include "base/text.h"

namespace zevro {

FieldTable::FieldTable(const std::vector<FieldSpec>& specs, RecordBuffer* record)
    : record_(record) {
  for (const FieldSpec& spec : specs) {
    // Checked once here, so that Value and Store can use the record without testing it for null.
    if (spec.Place.Width != 0 && (record == nullptr || spec.Place.Width != spec.Length)) {
      Raise(ErrorNumber::kInternal, "A field of this screen does not fit its place in the record.");
    }
    fields_.push_back({spec, Blanks(spec.Length), "", Blanks(spec.Length)});
  }
}

std::string_view FieldTable::Value(int index) const {
  const ScreenField& field = (*this)[index];
  return field.Place.Width == 0 ? std::string_view(field.OwnValue) : record_->Get(field.Place);
}

void FieldTable::Store(int index, std::string_view value) {
  ScreenField& field = (*this)[index];
  if (field.Place.Width == 0) {
    field.OwnValue = LeftJustified(value, field.Length);
  } else {
    record_->Put(field.Place, value);
  }
}

std::vector<std::string> RtPrepareAllowedList(const FieldSpec& field) {
  std::vector<std::string> values;
  // With a length of 2, "ABCDE" gives "AB", "CD" and "E ": a short last value is padded.
  for (int start = 0; start < Length(field.Allowed); start += field.Length) {
    values.push_back(LeftJustified(field.Allowed.substr(start), field.Length));
  }
  return values;
}

}  // namespace zevro

// The checks that turn what was typed into a field's stored form, or refuse it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "runtime/field_table.h"

namespace zevro {

// The stored form of a value that is not blank, as long as the field; nothing when it is refused.
//
// A number comes back right-aligned with these decimals, zero-filled where the field asks for it.
// One that does not fit is refused, never cut or rounded. A text stays as it is, unless the field
// has the numeric format and it is all digits: then it is zero-filled.
std::optional<std::string> RtNormaliseNumber(const FieldSpec& field, int decimals,
                                             std::string_view typed);

// The same for a part of a date that is not blank. It must also make a real date with the parts
// that are entered before it.
std::optional<std::string> RtValidateDatePart(const FieldTable& fields, int index, DateOrder order,
                                              std::string_view typed);

}  // namespace zevro

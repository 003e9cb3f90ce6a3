// Report lines that are written the way they look, with a field where each value goes.
//
// A text field is two backslashes with blanks between them, and is as wide as all of these; its
// value is padded or cut. A number field is a run of "#", with commas if the number is to have
// them. A number is right-aligned and never cut: one that is too wide pushes the line to the right.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace zevro {

using LineValue = std::variant<std::string_view, std::int64_t>;

// Each value goes into the next field of its kind. Everything else in the format is copied.
std::string FormatLine(std::string_view format, std::initializer_list<LineValue> values);

}  // namespace zevro

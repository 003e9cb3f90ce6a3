/*
 * Fills a format in one pass from left to right. Each FillField copies the plain text up to the
 * next field of its kind, writes the value there and removes both from the front of the format, so
 * the values must come in the order of their fields.
 */
#include "status_report/line_format.h"

#include "base/text.h"

namespace zevro {
namespace {

std::string WithCommas(std::int64_t number) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(number);
  const int first_digit = number < 0 ? 1 : 0;
  // Goes from the right, so that an insertion does not shift the places still to come. 1234567
  // gets commas at 4 and 1; -123456 only at 4, as none may follow the sign.
  for (int place = Length(text) - kGroup; place > first_digit; place -= kGroup) {
    text.insert(place, ",");
  }
  return text;
}

// Takes the first `count` characters off the format, or all that it has.
std::string_view Take(std::string_view& format, std::size_t count) {
  const std::string_view taken = format.substr(0, count);
  format.remove_prefix(taken.size());
  return taken;
}

void FillField(std::string& line, std::string_view& format, std::string_view text) {
  line += Take(format, format.find('\\'));
  line += LeftJustified(text, Length(Take(format, format.find('\\', 1) + 1)));
}

void FillField(std::string& line, std::string_view& format, std::int64_t number) {
  line += Take(format, format.find('#'));
  // A comma straight after the last "#" counts as part of the field.
  const std::string_view field = Take(format, format.find_first_not_of("#,"));
  line += RightJustified(Contains(field, ",") ? WithCommas(number) : std::to_string(number),
                         Length(field));
}

}  // namespace

std::string FormatLine(std::string_view format, std::initializer_list<LineValue> values) {
  std::string line;
  for (const LineValue& value : values) {
    std::visit([&](auto content) { FillField(line, format, content); }, value);
  }
  return line.append(format);
}

}  // namespace zevro

// A line of an invoice format: four numbers and a text, as in `1,2,3,4,"Invoice"`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zevro {

struct IffLine {
  std::array<int, 4> Numbers{};
  std::string Text;

  bool operator==(const IffLine&) const = default;
};

// Nothing when the line has fewer than four commas. A text that holds a double quote loses the
// blanks around it, and then every quote at its ends; any other text stays as it stands.
std::optional<IffLine> ParseFormatLine(std::string_view line);

// A view of the text without one leading and one trailing double quote.
std::string_view StripQuotes(std::string_view text);

}  // namespace zevro

/*
 * Takes a format line apart from the left: each pass of the loop cuts one number and its comma off
 * the view, and what remains is the text.
 */
#include "invoice_formats/format_line.h"

#include "base/number_text.h"
#include "base/text.h"

namespace zevro {
namespace {

constexpr std::string_view kQuote = "\"";

}  // namespace

std::optional<IffLine> ParseFormatLine(std::string_view line) {
  IffLine parsed;
  for (int& number : parsed.Numbers) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    number = WholeNumberValue(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  // Commas after the fourth belong to the text: `1,2,3,4,"A, B"` gives `A, B`.
  if (Contains(line, kQuote)) line = Trim(line);
  while (line.starts_with(kQuote) || line.ends_with(kQuote)) line = StripQuotes(line);
  parsed.Text = line;
  return parsed;
}

std::string_view StripQuotes(std::string_view text) {
  if (text.starts_with(kQuote)) text.remove_prefix(1);
  if (text.ends_with(kQuote)) text.remove_suffix(1);
  return text;
}

}  // namespace zevro

/*
 * Converts the display colours between a structure and a field of the shared record, by way of 13
 * numbers stored as one character each. Both directions must keep the same order of numbers.
 */
#include "frame/shared_context.h"

#include <algorithm>
#include <string>

#include "base/text.h"

namespace zevro {

ColourNumbers NumbersOf(const DisplayColours& colours) {
  const auto& [heading, menu, border, text, entry, error, message] = colours;
  return {
      heading.Foreground, heading.Background, menu.Foreground,   menu.Background,  border,
      text.Foreground,    text.Background,    entry.Foreground,  entry.Background, error.Foreground,
      error.Background,   message.Foreground, message.Background};
}

DisplayColours ColoursOf(const ColourNumbers& numbers) {
  // The border has one number, at place 4, so the pairs after it start at odd places: the text has
  // 5 and 6.
  const auto pair_at = [&](int place) { return Colour{numbers[place], numbers[place + 1]}; };
  return {.Heading = pair_at(0),
          .Menu = pair_at(2),
          .Border = numbers[4],
          .Text = pair_at(5),
          .Entry = pair_at(7),
          .Error = pair_at(9),
          .Message = pair_at(11)};
}

DisplayColours GetDisplayColours(const RecordBuffer& context) {
  ColourNumbers numbers{};
  // Writes one number for each character of the field, so the field must not be longer than the
  // array.
  std::ranges::transform(context.Get(shared_context::kDisplayColours), numbers.begin(), CodeOf);
  return ColoursOf(numbers);
}

void PutDisplayColours(RecordBuffer& context, const DisplayColours& colours) {
  std::string codes;
  for (const int number : NumbersOf(colours)) codes += CharacterOf(number);
  context.Put(shared_context::kDisplayColours, codes);
}

}  // namespace zevro

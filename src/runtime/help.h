// A program's help file, the help line of a field, and the help window.
//
// The file is plain text in sections. "[program]" says what the program is for. "[field 3]" or
// "[field 26-43]" is about those fields, and its first line is the short help for row 25.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display_colours.h"
#include "runtime/field_table.h"
#include "station/station.h"

namespace zevro {

// What the window and row 25 have room for; anything more is cut.
inline constexpr int kHelpTextWidth = 70;
inline constexpr int kProgramHelpLines = 16;
inline constexpr int kFieldHelpLines = 10;
inline constexpr int kShortHelpWidth = 64;

struct HelpSection {
  int FirstField = 0;  // 0: the program
  int LastField = 0;
  std::vector<std::string> Lines;
};
using HelpText = std::vector<HelpSection>;

// Any text can be read; what stands in no known section is passed over.
HelpText ParseHelpText(std::string_view text);

// The lines about a field, or about the program for field 0; none when the file says nothing.
std::vector<std::string> HelpLines(const HelpText& help, int field);

// Shows the field's short help on row 25, and the look-up key when the field has a list.
void RtHighlightWithHelp(Screen& screen, Colour colour, const HelpText& help, int field,
                         bool has_list);

struct HelpRequest {
  const HelpText& Help;
  int FieldIndex;
  const FieldSpec& Field;
  bool StartWithProgram;
};

// Shows help on the program or on the field, with the field's limits and allowed values, until
// the operator closes it. The screen is then as it was.
void RtHelpWindow(Station& station, const DisplayColours& colours, const HelpRequest& request);

}  // namespace zevro

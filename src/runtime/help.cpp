/*
 * Turns a help text into sections and shows them, as a one-line hint or in a window. The text is
 * split at its headings, and lines are then looked up by field number, with 0 standing for the
 * program as a whole. The field page adds rules worked out from the field's specification, so it
 * has something to say even where there is no help text.
 */
#include "runtime/help.h"

#include <algorithm>
#include <optional>

#include "base/number_text.h"
#include "base/text.h"
#include "runtime/windows.h"

namespace zevro {
namespace {

constexpr Box kHelpWindow{
    .Top = 4, .Left = 4, .Width = kHelpTextWidth + 4, .Height = kProgramHelpLines + 2};

std::optional<HelpSection> SectionStartedBy(std::string_view line) {
  constexpr std::string_view kFieldWord = "[field ";
  if (line == "[program]") return HelpSection{};
  if (!line.starts_with(kFieldWord)) return std::nullopt;
  // "[field 3-5]" leaves "3-5]", which gives 3 and 5; "[field 7]" gives 7 for both ends.
  line.remove_prefix(kFieldWord.size());
  // Without a "-" the search gives npos, and one more than that is the start again.
  return HelpSection{WholeNumberValue(line), WholeNumberValue(line.substr(line.find('-') + 1))};
}

std::string KindOfValue(const FieldSpec& field) {
  switch (field.Type) {
    case FieldType::kMonth: return "A month, as a number";
    case FieldType::kDay: return "A day of the month";
    case FieldType::kYear: return "The last two digits of a year";
    case FieldType::kNumber:
      if (field.Decimals == 0) return "A whole number";
      if (field.Decimals < 0) return "A number";
      return "A number with " + std::to_string(field.Decimals) + " decimals";
    default:
      if (field.Length == 1) return "One character";
      return "Up to " + std::to_string(field.Length) + " characters";
  }
}

std::vector<std::string> FieldRules(const FieldSpec& field) {
  std::vector<std::string> rules = {KindOfValue(field) +
                                    (field.Required ? "; required." : "; may be left blank.")};
  if (!field.Low.empty()) rules.push_back("Lowest value:   " + field.Low);
  // Only the marker means that there is no limit. An empty value counts as 0 and is therefore
  // listed.
  if (field.High != kNoHighLimit) rules.push_back("Highest value:  " + field.High);
  if (!field.Allowed.empty()) {
    rules.emplace_back("Allowed values:");
    // The values join the heading on one line: a length of 1 with "YN" gives "Allowed values: Y
    // N".
    for (const std::string& value : RtPrepareAllowedList(field)) rules.back() += " " + value;
  }
  // The marker is no text to show, and the value it stands for comes from the program.
  if (!IsBlank(field.Default) && field.Default != kProgramInputMarker) {
    rules.push_back("Default:        " + field.Default);
  }
  return rules;
}

std::vector<std::string> FieldPage(const HelpRequest& request) {
  std::vector<std::string> lines = HelpLines(request.Help, request.FieldIndex);
  // Only the help text is cut; the rules are added afterwards and are all kept. The blank line
  // between them is left out when there is no text above it.
  lines.resize(std::min<std::size_t>(lines.size(), kFieldHelpLines));
  if (!lines.empty()) lines.emplace_back();
  for (const std::string& rule : FieldRules(request.Field)) lines.push_back(rule);
  return lines;
}

std::vector<std::string> ProgramPage(const HelpRequest& request) {
  std::vector<std::string> lines = HelpLines(request.Help, 0);
  if (lines.empty()) lines.emplace_back("There is no help file for this program.");
  return lines;
}

}  // namespace

HelpText ParseHelpText(std::string_view text) {
  HelpText help;
  for (const std::string& line : SplitLines(text)) {
    // Trailing blanks do not spoil a heading. Lines before the first heading belong to no section
    // and are dropped.
    if (std::optional<HelpSection> section = SectionStartedBy(TrimRight(line))) {
      help.push_back(*section);
    } else if (!help.empty()) {
      help.back().Lines.push_back(line);
    }
  }
  // A section with nothing but blank lines ends up empty, and so counts as having no help.
  for (HelpSection& section : help) {
    while (!section.Lines.empty() && IsBlank(section.Lines.back())) section.Lines.pop_back();
  }
  return help;
}

std::vector<std::string> HelpLines(const HelpText& help, int field) {
  // The first match wins: if "[field 1-9]" stands before "[field 3]", field 3 gets the lines of
  // the former.
  for (const HelpSection& section : help) {
    if (section.FirstField <= field && field <= section.LastField) return section.Lines;
  }
  return {};
}

void RtHighlightWithHelp(Screen& screen, Colour colour, const HelpText& help, int field,
                         bool has_list) {
  const std::vector<std::string> lines = HelpLines(help, field);
  // The first line of a section serves as the hint. It is brought to a fixed width so that the
  // list key stands in the same column for every field.
  const std::string short_help = LeftJustified(lines.empty() ? "" : lines[0], kShortHelpWidth);
  ShowHelpRow(screen, colour, " " + short_help + (has_list ? "  <Alt-S>=List" : ""));
}

void RtHelpWindow(Station& station, const DisplayColours& colours, const HelpRequest& request) {
  Screen& screen = station.Screen;
  // Must come before the first drawing, so that it holds the screen without the help row and
  // window.
  const SavedScreen saved(screen);
  ShowHelpRow(screen, colours.Entry,
              " Press <1> for general information or <2> for field information.   <Esc>=Close");
  // The loop starts with a key that nobody pressed, so the first page is drawn before any waiting.
  // A key without a meaning leaves the page as it is.
  Key key = CharacterKey(request.StartWithProgram ? '1' : '2');
  for (; key != Key::kEscape && key != Key::kEnter; key = station.Keyboard.Wait()) {
    if (key == CharacterKey('1')) {
      DrawWindow(screen, colours.Menu, kHelpWindow, "General information", ProgramPage(request));
    } else if (key == CharacterKey('2')) {
      DrawWindow(screen, colours.Menu, kHelpWindow, "Field information", FieldPage(request));
    } else {
      screen.Beep();
    }
  }
}

}  // namespace zevro

/*
 * Lets the user pick an invoice format letter for a detail level from a list, and marks the fields
 * where that is possible. ShowFormatHint and ChooseDetailFormat both ask CategoryOf whether the
 * current field is a detail level. The chooser loops between the pick list and the example window
 * until a letter is picked or the list is left, and a picked letter is then stored as the field's
 * input.
 */
#include "clients/format_chooser.h"

#include <optional>
#include <string>

#include "base/code_page.h"
#include "base/text.h"
#include "clients/client_screen.h"
#include "clients/format_example.h"
#include "clients/pick_list.h"
#include "frame/page_display.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

struct DetailLevel {
  int Field = 0;  // its allowed letters are the formats on offer
  FormatCategory Category;
};

// The digits do not follow the field order: purchases are field 22 with digit 2, expenses field 21
// with digit 3.
constexpr DetailLevel kDetailLevels[] = {
    {client_field::kTimeDetail, {'1', "Time"}},
    {client_field::kPurchaseDetail, {'2', "Outside purchases"}},
    {client_field::kExpenseDetail, {'3', "Miscellaneous expenses"}},
};

constexpr std::string_view kFormatHint = "* <F1>=Invoice formats";
constexpr Box kChooserWindow{.Top = 4, .Left = 2, .Width = 40, .Height = 17};

const FormatCategory* CategoryOf(int field) {
  for (const DetailLevel& level : kDetailLevels) {
    if (level.Field == field) return &level.Category;
  }
  return nullptr;
}

void DrawFormatChooserBox(FrameState& frame, std::string_view title) {
  RtDrawBox(frame.Screen, frame.Common.ColourInts.Menu, kChooserWindow);
  UseMenuColours(frame);
  frame.Screen.PrintAt(kChooserWindow.Top, kChooserWindow.Left + 6, title);
  frame.Screen.PrintAt(kChooserWindow.Bottom(), kChooserWindow.Left + 2,
                       "<Enter>=select     <F1>=show example");
  ClearStatusLines(frame);
  UseTextColours(frame);
  ShowMessage(frame, kHelpRow, Cp437("Use <↑><↓> to choose"));
}

// The window leaves 13 rows for items, 6 to 18, just enough for the 13 letters of the time level.
// The letters must not be empty, because the first item gives the length for all.
PickListRequest FormatList(const FrameState& frame, std::string_view letters) {
  PickListRequest list{.Highlight = frame.Common.ColourInts.Menu,
                       .Normal = frame.Common.ColourInts.Text,
                       .Window = kChooserWindow,
                       .FirstItemRow = kChooserWindow.Top + 2,
                       .VisibleRows = kChooserWindow.Height - 4,
                       .HelpLine = false,
                       .PageTopHint = 1};
  for (const char letter : letters) list.Items.push_back(std::string("Format ") + letter);
  list.ItemLength = Length(list.Items.front());
  return list;
}

std::optional<char> InvoiceFormatChooser(FrameState& frame, const FormatCategory& category,
                                         std::string_view letters, char present) {
  const SavedScreen saved(frame.Screen);
  PickListRequest list = FormatList(frame, letters);
  // For 'C' in "ABCDEZ" the place is 2 and the list opens on entry 3, since entries count from 1.
  if (const std::size_t place = letters.find(present); place != letters.npos) {
    list.FirstChoice = static_cast<int>(place) + 1;
  }
  bool example_wanted = false;
  // Returning true makes the pick list act as if Esc had been pressed. The flag then tells F1 from
  // a real Esc, and each further key sets it anew.
  list.PickListKeyHook = [&](int entry, Key key) {
    list.FirstChoice = entry;  // where the list opens again after an example
    example_wanted = key == Key::kF1;
    return example_wanted;
  };

  while (true) {
    DrawFormatChooserBox(frame, category.Title);
    const int choice = PickList(frame.Station, list).Choice;
    if (choice > 0) return letters[choice - 1];
    if (!example_wanted) return std::nullopt;
    ShowFormatExample(frame, category, letters[list.FirstChoice - 1]);
  }
}

}  // namespace

void ShowFormatHint(MaintenanceFrame& frame) {
  // All three detail levels are on the same page, so testing one of them is enough.
  if (frame.CurrentPage != frame.Fields[client_field::kExpenseDetail].Page) return;
  const bool in_detail_level = CategoryOf(frame.FieldIndex) != nullptr;
  // Outside a detail level this prints blanks as long as the hint, which wipes an earlier one.
  PrintBeside(frame, client_field::kExpenseDetail,
              LeftJustified(in_detail_level ? kFormatHint : "", Length(kFormatHint)));
  for (const DetailLevel& level : kDetailLevels) {
    const FieldSpec& field = frame.Fields[level.Field];
    frame.Screen.PrintAt(field.Row, field.Column - 1, level.Field == frame.FieldIndex ? "*" : " ");
  }
}

void ChooseDetailFormat(MaintenanceFrame& frame) {
  const int field = frame.FieldIndex;
  const FormatCategory* category = CategoryOf(field);
  if (category == nullptr) return;
  const std::optional<char> letter = InvoiceFormatChooser(
      frame, *category, frame.Fields[field].Allowed, FieldValue(frame, field).front());
  // After Esc the field and its input stay untouched.
  if (!letter) return;

  frame.InputText.assign(1, *letter);
  StoreField(frame, field, frame.InputText);
  ShowFieldValue(frame, field);
  frame.KeepValueOnce = true;
  frame.ExitCode = InputExit::kNormal;
}

}  // namespace zevro

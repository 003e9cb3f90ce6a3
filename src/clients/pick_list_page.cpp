#include "clients/pick_list_page.h"

#include <string>

#include "base/code_page.h"
#include "base/text.h"

namespace zevro {
namespace {

// The columns of a row, counted from the window's left edge.
constexpr int kArrowOffset = 1;
constexpr int kPointerOffset = 2;
constexpr int kMarkOffset = 5;
constexpr int kTextOffset = 6;
constexpr int kMarginsWidth = 8;

constexpr char kPointer[] = {glyph::kHorizontal, glyph::kHorizontal, glyph::kRightPointer, '\0'};

int RowOf(const PickListPage& page, int item) {
  return page.Request.FirstItemRow + item - page.TopItem;
}

int ItemWidth(const PickListPage& page) { return page.Request.Window.Width - kMarginsWidth; }

void Print(PickListPage& page, int row, int offset, std::string_view text,
           bool highlighted = false) {
  page.Screen.SetColour(highlighted ? page.Request.Highlight : page.Request.Normal);
  page.Screen.PrintAt(row, page.Request.Window.Left + offset, text);
  page.Screen.SetColour(page.Request.Normal);
}

std::string PickListItemNumber(int item) {
  return RightJustified(std::to_string(item), kPickListNumberWidth) + ". ";
}

// Empty for the rows after the last item. Never wider than the window has room for.
std::string ItemText(const PickListPage& page, int item) {
  if (item > page.Count()) return "";
  const std::string text = page.Request.Items[item - 1].substr(0, page.Request.ItemLength);
  return (page.IsNumbered() ? PickListItemNumber(item) + text : text).substr(0, ItemWidth(page));
}

// In a multiple choice the highlight colours mean "selected", so there the pointer moves alone.
void DrawPointer(PickListPage& page, int item, bool shown) {
  const int row = RowOf(page, item);
  Print(page, row, kPointerOffset, shown ? kPointer : Blanks(Length(kPointer)));
  if (!page.IsMultiple()) Print(page, row, kTextOffset, ItemText(page, item), shown);
}

}  // namespace

void PickListDrawHelp(PickListPage& page) {
  const int bottom = page.Request.Window.Bottom();
  if (page.Request.HelpLine) {
    const std::string purpose = page.IsMultiple() ? "move ──►" : "choose...press <Enter>... ";
    Print(page, bottom, kArrowOffset, Cp437(" Use <↑> <↓> <PgUp> <PgDn> to " + purpose), true);
  }
  if (page.IsMultiple() && page.Request.SelectionHelpLine) {
    constexpr std::string_view kKeys = "<+> selects    <-> unselects          (";
    constexpr std::string_view kLegend = "+ =selected";
    Print(page, bottom - 1, kArrowOffset, kKeys);
    Print(page, bottom - 1, kArrowOffset + Length(kKeys), kLegend, true);
    Print(page, bottom - 1, kArrowOffset + Length(kKeys) + Length(kLegend), ")");
  }
}

void PickListDrawPage(PickListPage& page, int top_item) {
  page.TopItem = top_item;
  const int last = top_item + page.Request.VisibleRows - 1;
  for (int item = top_item; item <= last; ++item) {
    Print(page, RowOf(page, item), kArrowOffset, Blanks(kMarkOffset - kArrowOffset));
    PickListDrawItem(page, item);
  }
  if (last < page.Count()) Print(page, RowOf(page, last), kArrowOffset, {&glyph::kDownArrow, 1});
  if (top_item > 1) Print(page, RowOf(page, top_item), kArrowOffset, {&glyph::kUpArrow, 1});
  page.PointerItem = 0;
  PickListMovePointer(page);
}

void PickListDrawItem(PickListPage& page, int item) {
  const std::string text = ItemText(page, item).substr(0, page.Request.ItemLength);
  const bool marked = page.IsMultiple() && !text.empty() && page.Selected.contains(item);
  Print(page, RowOf(page, item), kMarkOffset,
        (marked ? "+" : " ") + LeftJustified(text, ItemWidth(page)), marked);
}

void PickListMovePointer(PickListPage& page) {
  if (page.PointerItem != 0) DrawPointer(page, page.PointerItem, /*shown=*/false);
  DrawPointer(page, page.Choice, /*shown=*/true);
  page.PointerItem = page.Choice;
}

void PickListShowNumber(PickListPage& page, std::string_view typed) {
  const Box& window = page.Request.Window;
  Print(page, window.Bottom() - 1, window.Width - 4, LeftJustified(typed, kPickListNumberWidth));
}

}  // namespace zevro

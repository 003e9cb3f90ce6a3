/*
 * Turns a screen description into pages and a field table, and draws both. LoadScreenDescription
 * has to run before the drawing routines, which index what it builds: pages count from 0, fields
 * from 1. The layout and the values are drawn separately, the layout first since it resets the
 * screen. Routines that show a value put the text colours back when they are done.
 */
#include "frame/page_display.h"

#include <utility>

#include "base/code_page.h"
#include "base/text.h"
#include "frame/screen_helpers.h"
#include "runtime/field_order.h"

namespace zevro {
namespace {

std::vector<std::vector<std::string>> SplitPages(std::string_view layout) {
  // A layout text may start on the line below its opening quote; without this the first page would
  // begin with an empty row.
  if (layout.starts_with('\n')) layout.remove_prefix(1);
  std::vector<std::vector<std::string>> pages(1);
  for (std::string& line : SplitLines(Cp437(layout))) {
    if (line == "$$END") break;
    // The mark opens a new page and is not itself shown. Two marks make three pages, and LastPage
    // is then 2.
    if (line == "$$EOS") {
      pages.emplace_back();
    } else {
      pages.back().push_back(std::move(line));
    }
  }
  return pages;
}

void TodayDefaults(const DateTime& today, FieldSpec& field) {
  if (field.Type == FieldType::kMonth) field.Default = TwoDigits(today.Month);
  if (field.Type == FieldType::kDay) field.Default = TwoDigits(today.Day);
  if (field.Type == FieldType::kYear) field.Default = TwoDigits(today.Year);
}

}  // namespace

void LoadScreenDescription(MaintenanceFrame& frame, const ScreenDescription& description) {
  frame.Common.ScreenTitle = description.Title;
  frame.Pages = SplitPages(description.Layout);
  frame.LastPage = static_cast<int>(frame.Pages.size()) - 1;
  frame.CurrentPage = 0;

  frame.Fields =
      FieldTable(description.Fields, frame.MainFile != nullptr ? &frame.MainFile->Record : nullptr);
  for (int index = 1; index <= frame.Fields.Count(); ++index) {
    FieldSpec& field = frame.Fields[index];
    // On a one-page screen every field belongs to page 0, whatever its description says, or
    // ShowPageValues would pass it over.
    if (frame.LastPage == 0) field.Page = 0;
    // IsWithinLimits looks for this marker to know that there is no upper limit.
    if (field.High.empty()) field.High = kNoHighLimit;
    if (field.Default.empty()) field.Default = Blanks(field.Length);
    if (field.Default == kTodayDefault) TodayDefaults(frame.Today, field);
  }
  // Comes after the loop, so the defaults are already filled in when the date order is applied.
  if (frame.DateOrder == DateOrder::kDayFirst) RtApplyDateOrder(frame.Fields);
}

void ShowPageLayout(MaintenanceFrame& frame) {
  RaiseEvent(frame, HookEvent::kBeforeLayout);
  ResetScreen(frame);
  // An override of 3 draws Pages[2]. CurrentPage is not changed, so ShowPageValues still goes by
  // the old page.
  const int page = frame.PageOverride > 0 ? frame.PageOverride - 1 : frame.CurrentPage;
  int row = kFirstPageRow;
  for (const std::string& line : frame.Pages.at(page)) {
    frame.Screen.Print(line);
    // The cursor goes no lower than kCommandRow, however many lines the page has.
    if (row < kCommandRow) frame.Screen.Locate(++row, 1);
  }
  RaiseEvent(frame, HookEvent::kAfterLayout);
}

void ShowPageValues(MaintenanceFrame& frame) {
  for (int index = 1; index <= frame.Fields.Count(); ++index) {
    if (frame.Fields[index].Page == frame.CurrentPage) ShowFieldWithExtra(frame, index);
  }
}

void ShowFieldValue(MaintenanceFrame& frame, int index) {
  // Row 0 marks a field that has no place on the screen.
  if (const FieldSpec& field = frame.Fields[index]; field.Row != 0) {
    UseEntryColours(frame);
    frame.Screen.PrintAt(field.Row, field.Column,
                         LeftJustified(field.Hidden ? "" : FieldValue(frame, index), field.Length));
  }
  UseTextColours(frame);
}

// The hook finds its field through FieldIndex, so that is lent to it for the call and then put
// back. RunHook clears RefuseFlag, so the caller's answer is saved around it.
void ShowFieldWithExtra(MaintenanceFrame& frame, int index) {
  ShowFieldValue(frame, index);
  // The hook may share its look-up with a field check, but merely showing a value refuses nothing.
  const int current = std::exchange(frame.FieldIndex, index);
  const Refusal refusal = frame.RefuseFlag;
  RunHook(frame, frame.Hooks.ShowFieldExtra);
  frame.RefuseFlag = refusal;
  frame.FieldIndex = current;
  UseTextColours(frame);
}

void PrintBeside(MaintenanceFrame& frame, int index, std::string_view text, int gap) {
  const FieldSpec& field = frame.Fields[index];
  UseTextColours(frame);
  // A field at column 20 with length 5 and a gap of 2 puts the text at column 27.
  frame.Screen.PrintAt(field.Row, field.Column + field.Length + gap, text);
}

}  // namespace zevro

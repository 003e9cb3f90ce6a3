// Inside the pick list: the page of items that is on the screen, and drawing it.
#pragma once

#include <algorithm>
#include <string_view>

#include "clients/pick_list.h"

namespace zevro {

struct PickListPage : PickListResult {
  zevro::Screen& Screen;
  const PickListRequest& Request;
  int PointerItem = 0;  // where the pointer is shown; 0 for nowhere

  int Count() const { return static_cast<int>(Request.Items.size()); }
  int BottomItem() const { return std::min(TopItem + Request.VisibleRows - 1, Count()); }
  bool IsNumbered() const { return Request.Mode == PickListMode::kNumbered; }
  bool IsMultiple() const {
    return Request.Mode == PickListMode::kMultiple ||
           Request.Mode == PickListMode::kMultipleWithoutEscape;
  }
};

// All of these leave the normal colours selected.
void PickListDrawHelp(PickListPage& page);
void PickListDrawPage(PickListPage& page, int top_item);
void PickListDrawItem(PickListPage& page, int item);
void PickListMovePointer(PickListPage& page);  // to the choice, which is on the page
void PickListShowNumber(PickListPage& page, std::string_view typed);

inline constexpr int kPickListNumberWidth = 2;

}  // namespace zevro

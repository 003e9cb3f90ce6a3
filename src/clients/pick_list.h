// A list from which the operator picks one item, or marks several.
//
// It draws only its items, pointer, arrows and help lines, inside a window that the caller has
// drawn, and restores nothing. Items are numbered from 1.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "station/station.h"

namespace zevro {

enum class PickListMode {
  kSingle,  // Enter takes the highlighted item, and Esc none
  kSingleWithoutEscape,
  kNumbered,               // like kSingle; an item's number may be typed, and Alt-X leaves
  kMultiple,               // Enter or "+" selects an item and "-" unselects it, until Esc
  kMultipleWithoutEscape,  // only CommandKeys can end it
};

struct PickListRequest {
  Colour Highlight;
  Colour Normal;
  Box Window;
  int FirstItemRow = 0;
  int VisibleRows = 0;
  bool HelpLine = true;           // in the window's bottom line
  bool SelectionHelpLine = true;  // above that, in a multiple choice

  std::vector<std::string> Items;
  int ItemLength = 0;  // an item is cut to this

  PickListMode Mode = PickListMode::kSingle;
  // F1, F2 and F3 end the list as commands, and so do A or Ins, C, and D or Del, which stand for
  // them. Enter is F2 in a single choice. F9 ends the list without a command.
  bool CommandKeys = false;

  int FirstChoice = 0;  // 0 for a fresh list, which begins at its first item
  int PageTopHint = 0;  // the first page begins here, if it then shows the first choice
  std::set<int> Selected;
  bool SelectAll = false;     // in a fresh multiple choice
  Key FirstKey = Key::kNone;  // taken before the keyboard is read, and not shown to the hook

  // Sees each key first, with the highlighted item. The answer true turns the key into Esc.
  std::function<bool(int item, Key key)> PickListKeyHook;
  // Runs once before each wait for a key. The ticks count PgUp and PgDn, from -1.
  std::function<void(int item, int ticks)> IdleHook;
};

inline constexpr int kNothingPicked = 0;
inline constexpr int kLeftWithAltX = -1;

struct PickListResult {
  int Choice = kNothingPicked;
  std::set<int> Selected;
  Key Command = Key::kNone;
  int TopItem = 0;  // of the last page shown
};

// A list without items draws nothing and reads no key.
PickListResult PickList(Station& station, const PickListRequest& request);

}  // namespace zevro

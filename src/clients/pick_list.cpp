/*
 * Runs a pick list from the first drawing to the key that ends it. PickList sets up the state,
 * OpenList places the pointer and draws the page, and Choose takes keys in a loop. ReadKey lets
 * the caller's hooks see each key, Meaning reduces keys with the same effect to one, and
 * MoveInList moves the pointer or changes the selection. Items count from 1 throughout, so the
 * text of item n is Items[n - 1].
 */
#include "clients/pick_list.h"

#include <algorithm>
#include <utility>

#include "base/number_text.h"
#include "base/text.h"
#include "clients/pick_list_page.h"

namespace zevro {
namespace {

constexpr Key kSelectKey = CharacterKey('+');
constexpr Key kUnselectKey = CharacterKey('-');
constexpr int kMostTicks = 30000;

// What the keys of the keypad mean without Num Lock.
constexpr std::pair<char, Key> kKeypad[] = {
    {'7', Key::kHome},   {'8', Key::kUp},     {'9', Key::kPageUp}, {'4', Key::kLeft},
    {'6', Key::kRight},  {'1', Key::kEnd},    {'2', Key::kDown},   {'3', Key::kPageDown},
    {'0', Key::kInsert}, {'.', Key::kDelete},
};

struct PickListState : PickListPage {
  zevro::Keyboard& Keyboard;
  Key FirstKey = Key::kNone;
  std::string TypedNumber;
  // PickListTurnPage moves this on, so the first attempt to turn a page makes it 0. After 30000 it
  // goes on at 1, and IdleHook receives it.
  int Ticks = -1;
};

void OpenList(PickListState& list) {
  const PickListRequest& request = list.Request;
  // A list opened at a given choice keeps the selection from the request instead.
  if (request.SelectAll && list.IsMultiple() && request.FirstChoice == 0) {
    for (int item = 1; item <= list.Count(); ++item) list.Selected.insert(item);
  }
  list.Choice = std::clamp(request.FirstChoice, 1, list.Count());
  const int hint = request.PageTopHint;
  // The hinted top item is used only if the choice is then in view: with hint 1 and 13 rows,
  // choice 13 keeps item 1 on top, but choice 14 becomes the top item itself.
  const bool hint_fits =
      hint > 0 && list.Choice >= hint && list.Choice < hint + request.VisibleRows;
  PickListDrawHelp(list);
  PickListDrawPage(list, hint_fits ? hint : list.Choice);
}

Key ReadKey(PickListState& list) {
  // The first key is used once and does not pass through the hooks.
  if (list.FirstKey != Key::kNone) return std::exchange(list.FirstKey, Key::kNone);
  const PickListRequest& request = list.Request;
  Key key = list.Keyboard.Poll();
  if (key == Key::kNone) {
    if (request.IdleHook) request.IdleHook(list.Choice, list.Ticks);
    key = list.Keyboard.Wait();
  }
  const bool stopped = request.PickListKeyHook && request.PickListKeyHook(list.Choice, key);
  // A stop from the hook arrives as Esc, so it ends the list only in the modes where Esc does.
  return stopped ? Key::kEscape : key;
}

// False when the key has nothing to do with the number.
bool EditTypedNumber(PickListState& list, Key key) {
  std::string& number = list.TypedNumber;
  if (key == Key::kBackspace) {
    if (!number.empty()) number.pop_back();
  } else if (IsDigit(KeyCharacter(key))) {
    // When the number is full, the next digit begins a new one.
    if (Length(number) == kPickListNumberWidth) number.clear();
    number += KeyCharacter(key);
  } else {
    return false;
  }
  PickListShowNumber(list, number);
  return true;
}

Key WithoutNumLock(Key key) {
  for (const auto& [character, meaning] : kKeypad) {
    if (key == CharacterKey(character)) return meaning;
  }
  return key;
}

Key AsCommandKey(Key key) {
  const char letter = Upcase(KeyCharacter(key));
  if (letter == 'A' || key == Key::kInsert) return Key::kF1;
  if (letter == 'C' || key == Key::kEnter) return Key::kF2;
  if (letter == 'D' || key == Key::kDelete) return Key::kF3;
  return key;
}

// Of the keys that mean the same in this list, the one that stands for them all.
Key Meaning(const PickListState& list, Key pressed) {
  // The order of these tests matters. In a multiple list Enter selects even when command keys are
  // on, so it does not become F2 there. A keypad '0' first becomes Insert, then F1 with command
  // keys or '+' in a multiple list without them.
  const Key key = WithoutNumLock(pressed);
  if (list.IsMultiple() && key == Key::kEnter) return kSelectKey;
  if (list.Request.CommandKeys) return AsCommandKey(key);
  if (list.IsMultiple() && key == Key::kInsert) return kSelectKey;
  if (list.IsMultiple() && key == Key::kDelete) return kUnselectKey;
  return key;
}

// Whether the key ends the list. There must be something to change or delete.
bool PickListCommandKeys(PickListState& list, Key key) {
  const bool has_object = !list.IsMultiple() || !list.Selected.empty();
  if (key == Key::kF1 || (has_object && (key == Key::kF2 || key == Key::kF3))) list.Command = key;
  // F9 ends the list without being recorded as a command.
  return list.Command != Key::kNone || key == Key::kF9;
}

// The arrow keys go round within the page; only PgUp and PgDn leave it.
void PickListMoveUp(PickListState& list) {
  list.Choice = list.Choice > list.TopItem ? list.Choice - 1 : list.BottomItem();
}

void PickListMoveDown(PickListState& list) {
  list.Choice = list.Choice < list.BottomItem() ? list.Choice + 1 : list.TopItem;
}

void PickListTick(PickListState& list) {
  list.Ticks = list.Ticks < kMostTicks ? list.Ticks + 1 : 1;
}

void PickListTurnPage(PickListState& list, int step) {
  PickListTick(list);
  // From top item 5 with 13 rows, PgUp stops at 1. With 20 items, PgDn goes from 1 to 14; the next
  // would be 27, which beeps and changes nothing on the page.
  const int top_item = std::max(list.TopItem + step * list.Request.VisibleRows, 1);
  if (top_item == list.TopItem || top_item > list.Count()) return list.Screen.Beep();
  list.Choice = top_item;
  PickListDrawPage(list, top_item);
}

// To the next item of the page that begins with the letter; without one, once round to the same.
void PickListLetterJump(PickListState& list, char letter) {
  const int start = list.Choice;
  // Moving before testing lets a repeated letter go on to the next match instead of staying on the
  // present one.
  do {
    PickListMoveDown(list);
  } while (list.Choice != start &&
           !Upcase(list.Request.Items[list.Choice - 1]).starts_with(letter));
}

void PickListSelectItem(PickListState& list, bool selected) {
  if (selected) {
    list.Selected.insert(list.Choice);
  } else {
    list.Selected.erase(list.Choice);
  }
  // The item is redrawn with its new state before the pointer leaves it.
  PickListDrawItem(list, list.Choice);
  PickListMoveDown(list);
}

void MoveInList(PickListState& list, Key key) {
  switch (key) {
    case Key::kUp: return PickListMoveUp(list);
    case Key::kDown: return PickListMoveDown(list);
    case Key::kPageUp: return PickListTurnPage(list, -1);
    case Key::kPageDown: return PickListTurnPage(list, 1);
    case Key::kHome: list.Choice = list.TopItem; return;
    case Key::kEnd: list.Choice = list.BottomItem(); return;
    default: break;
  }
  const char letter = Upcase(KeyCharacter(key));
  if (letter >= 'A' && letter <= 'Z') PickListLetterJump(list, letter);
  if (list.IsMultiple() && (key == kSelectKey || key == kUnselectKey)) {
    PickListSelectItem(list, key == kSelectKey);
  }
}

// Takes keys until one ends the list.
int Choose(PickListState& list) {
  const PickListMode mode = list.Request.Mode;
  const bool escape_ends =
      mode != PickListMode::kSingleWithoutEscape && mode != PickListMode::kMultipleWithoutEscape;
  while (true) {
    const Key pressed = ReadKey(list);
    // Digits have to be taken here first, or Meaning would turn them into keypad keys such as
    // Home.
    if (list.IsNumbered() && EditTypedNumber(list, pressed)) continue;
    const Key key = Meaning(list, pressed);
    if (key == Key::kEscape && escape_ends) return kNothingPicked;
    if (key == Key::kAltX && list.IsNumbered()) return kLeftWithAltX;
    if (key == Key::kEnter || (list.Request.CommandKeys && PickListCommandKeys(list, key))) break;
    MoveInList(list, key);
    PickListMovePointer(list);
  }
  // A typed number outranks the pointer if it names an item: of 20 items, 12 picks item 12, while
  // 25 falls back to the item under the pointer.
  const int typed = WholeNumberValue(list.TypedNumber);
  return typed >= 1 && typed <= list.Count() ? typed : list.Choice;
}

}  // namespace

PickListResult PickList(Station& station, const PickListRequest& request) {
  // The code below needs at least one item: std::clamp in OpenList requires an upper bound of 1 or
  // more.
  if (request.Items.empty()) return {};
  PickListState list{{{.Selected = request.Selected}, station.Screen, request},
                     station.Keyboard,
                     request.FirstKey};
  OpenList(list);
  list.Choice = Choose(list);
  // Only the result part of the state is copied out. It carries the selection even when the choice
  // says that nothing was picked.
  return list;
}

}  // namespace zevro

#include "frame/command_menu.h"

#include <chrono>

#include "base/code_page.h"
#include "base/text.h"
#include "frame/field_windows.h"
#include "frame/screen_helpers.h"
#include "runtime/command_bar.h"

namespace zevro {
namespace {

constexpr CommandItem kMenuItems[] = {
    {Key::kF1, "ADD a new record to this file"},
    {Key::kF4, "SEARCH for an existing record, to then be changed or deleted"},
    {Key::kEscape, "return to the previous operation"},
    {kHelpKey, "get information about this program"},
    {Key::kPageDown, "view the next page of this data record, if another exists"},
    {Key::kPageUp, "view the previous page of this data record, if another exists"},
};

constexpr CommandItem kRecordItems[] = {
    {Key::kF2, "change this record"},
    {Key::kF3, "delete this record, after confirmation"},
    {Key::kF5, "search for and display the next matching record"},
    {Key::kF6, "search for and display a previous matching record"},
    {Key::kF7, "display the next record in the file"},
    {Key::kF8, "display the previous record in the file"},
    {Key::kEscape, "return to the previous screen"},
    {kHelpKey, "get information about this program"},
};

constexpr std::chrono::seconds kHintInterval(7);
constexpr Colour kHintPointerColour{14 + kBlink, 0};

void ShowCommandHelpLine(MaintenanceFrame& frame, const CommandItem& item) {
  ShowHelpRow(frame.Screen, frame.Common.ColourInts.Entry,
              "Press <Enter> to " + std::string(item.Help) + ".");
}

void ShowHint(MaintenanceFrame& frame) {
  const std::string pointer = Cp437("────►");
  ShowHelpRow(frame.Screen, frame.Common.ColourInts.Entry,
              pointer + Cp437(" Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another "
                              "command."));
  frame.Screen.SetColour(kHintPointerColour);
  frame.Screen.PrintAt(kHelpRow, 1, pointer);
}

// Until the first command, the help line and the hint take turns.
Key WaitWithHint(MaintenanceFrame& frame, const CommandItem& item) {
  for (bool hint_phase = false;; hint_phase = !hint_phase) {
    if (hint_phase) {
      ShowHint(frame);
    } else {
      ShowCommandHelpLine(frame, item);
    }
    UseTextColours(frame);
    const Key key = frame.HintOn ? frame.Station.Keyboard.Wait(kHintInterval) : WaitKey(frame);
    if (key != Key::kNone) return key;
  }
}

}  // namespace

const CommandBar kMenuBar{
    "<F1>={Add}   <F4>={Search}   <Esc>={Exit}   <?>={Help}   <PgDn>={Nxt pg}   <PgUp>={Prv pg}",
    kMenuItems};
const CommandBar kRecordBar{
    "<F2>={Chg} <F3>={Del} <F5>/<F6>={Srch nxt}/{prv} <F7>/<F8>={nxt}/{prv} <Esc>={Exit}  "
    "<?>={Help}",
    kRecordItems};

Key ReadCommandKey(MaintenanceFrame& frame, const CommandBar& bar) {
  int& highlighted = frame.Highlighted;
  if (highlighted > static_cast<int>(bar.Items.size())) highlighted = 1;
  while (true) {
    const std::string letters =
        RtDrawCommandBar(frame.Screen, frame.Common.ColourInts.Menu, bar.Text, highlighted);
    frame.KeyText = WaitWithHint(frame, bar.Items[highlighted - 1]);
    RaiseEvent(frame, HookEvent::kCommandKey);
    const Key key = RtMoveHighlight(frame.KeyText, letters, highlighted);
    if (key == Key::kNone) continue;

    const bool chooses_item =
        key == Key::kEnter || Upcase(KeyCharacter(key)) == letters[highlighted - 1];
    return chooses_item ? bar.Items[highlighted - 1].Command : key;
  }
}

void TurnPage(MaintenanceFrame& frame, Key page_key) {
  const int pages = frame.LastPage + 1;
  frame.CurrentPage = (frame.CurrentPage + (page_key == Key::kPageDown ? 1 : pages - 1)) % pages;
}

bool HandleOtherCommand(MaintenanceFrame& frame, Key key) {
  if (key == kHelpKey || key == Key::kEnd) {
    HelpWindow(frame);
  } else if (IsHotKey(frame, key)) {
    HotKeyWindow(frame);
  } else {
    frame.Screen.Beep();
    FlushKeyboard(frame);
    return false;
  }
  return true;
}

}  // namespace zevro

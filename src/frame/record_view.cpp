#include "frame/record_view.h"

#include <optional>

#include "frame/command_menu.h"
#include "frame/field_entry.h"
#include "frame/main_file.h"
#include "frame/page_display.h"
#include "frame/record_changes.h"
#include "frame/screen_helpers.h"

namespace zevro {
namespace {

std::optional<Search> EnterSearchCriteria(MaintenanceFrame& frame) {
  for (int index = 1; index <= frame.Fields.Count(); ++index) StoreField(frame, index, "");
  if (RunHook(frame, frame.Hooks.BeforeSearch) == Refusal::kRefused || !EnterFields(frame)) {
    return std::nullopt;
  }
  RtBuildSearch(frame.Fields);
  MainFileAccess(frame, FileOperation::kPositionForSearch);
  Search search{.KeyPrefix = frame.FileCall.SearchKeyPrefix};
  RunHook(frame, frame.Hooks.AfterSearchPosition);
  return search;
}

bool IsStepKey(Key key) {
  return key == Key::kF5 || key == Key::kF6 || key == Key::kF7 || key == Key::kF8;
}

// At the end the record shown before stays, and the key that closed the message is given back.
// Nothing when a record was found, or when the view ends.
std::optional<Key> StepOnce(MaintenanceFrame& frame, Search& search, Key key) {
  const bool forward = key == Key::kF5 || key == Key::kF7;
  search.StepKind = forward ? SearchStepKind::kNext : SearchStepKind::kPrevious;
  search.PlainBrowse = key == Key::kF7 || key == Key::kF8;

  const SavedPosition shown = CurrentPosition(frame);
  const SearchState state = SearchLoop(frame, search);
  if (state == SearchState::kEnd) {
    ClearStatusLines(frame);
    const Key closing = RtMessageBox(
        frame.Station, forward ? FrameMessage::kNoNextRecord : FrameMessage::kNoPreviousRecord,
        frame.ErrorColour);
    if (ReadForDisplay(frame, shown)) return closing;
  }
  if (state != SearchState::kFound) frame.EntryMode = EntryMode::kLeave;
  return std::nullopt;
}

// F5 and F6 step to a matching record, F7 and F8 to any. A step key that closes the message of the
// end steps on from the record still shown, so that turning back there costs no key.
void StepRecord(MaintenanceFrame& frame, Search& search, Key key) {
  for (std::optional<Key> step = key; step && IsStepKey(*step);) {
    step = StepOnce(frame, search, *step);
  }
}

void RunViewCommand(MaintenanceFrame& frame, Search& search, Key key) {
  switch (key) {
    case Key::kF2:
      ChangeRecord(frame, search);
      frame.CurrentPage = 0;
      break;
    case Key::kF3:
    case Key::kDelete: DeleteRecord(frame, search); break;
    case Key::kF5:
    case Key::kF6:
    case Key::kF7:
    case Key::kF8: StepRecord(frame, search, key); break;
    case Key::kPageUp:
    case Key::kPageDown:
      frame.KeyClass = key == Key::kPageUp ? KeyClass::kPageUp : KeyClass::kPageDown;
      if (!ProgramKeepsCursor(frame)) TurnPage(frame, key);
      break;
    case Key::kEscape: frame.EntryMode = EntryMode::kLeave; break;
    default: HandleOtherCommand(frame, key);
  }
}

void ViewRecords(MaintenanceFrame& frame, Search& search) {
  frame.CurrentPage = 0;
  frame.Highlighted = 1;
  while (frame.EntryMode == EntryMode::kView) {
    // A fresh page each time, so that nothing printed beside the record before stays.
    ShowPageLayout(frame);
    ShowPageValues(frame);
    const Key key = ReadCommandKey(frame, kRecordBar);
    // "." and Del are one key of the keypad.
    RunViewCommand(frame, search, key == CharacterKey('.') ? Key::kDelete : key);
  }
}

}  // namespace

void SearchAndView(MaintenanceFrame& frame) {
  frame.EntryMode = EntryMode::kView;
  std::optional<Search> search = EnterSearchCriteria(frame);
  if (!search) return;

  const SearchState state = SearchLoop(frame, *search);
  if (state == SearchState::kFound) ViewRecords(frame, *search);
  if (state == SearchState::kEnd) {
    ClearAndShowMessage(frame, "Record not found.  Press any key to continue.");
    WaitKey(frame);
  }
}

}  // namespace zevro

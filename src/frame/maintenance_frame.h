// The state that a record-maintenance program shares with the frame, and what its hooks need most.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame_state.h"
#include "frame/keyed_file.h"
#include "frame/program_hooks.h"
#include "runtime/field_input.h"
#include "runtime/field_table.h"
#include "runtime/help.h"

namespace zevro {

enum class Refusal {
  kAccepted = 0,
  kRefused = 1,
  // A field is refused without the beep. A build or delete hook that leaves this does not refuse,
  // and while RevalidationCount is above 0 it is run once more after the write.
  kQuiet = 2,
};

enum class EntryMode {
  kLeave = 0,
  kAdd = 1,
  kChange = 2,
  kView = 4,  // also while search values are entered
};

struct MaintenanceFrame : FrameState {
  using FrameState::FrameState;

  ProgramHooks Hooks;
  Refusal RefuseFlag = Refusal::kAccepted;

  // Switches for the program to set.
  KeyedFile* MainFile = nullptr;
  bool SingleRecordSwitch = false;  // no command menu: change the file's first record, and end
  bool EventsOn = false;
  bool NoRepositionSwitch = false;  // after a key change or a delete, look for no neighbour
  int RevalidationCount = 0;
  int SearchKeyFieldCount = 0;  // above 0: search entry walks only this many fields
  int StartField = 0;           // above 0: the next entry starts here
  int PageOverride = 0;         // above 0: the layout drawn is that of this page, counted from 1
  std::vector<Key> HookKeys;

  // The screen.
  std::vector<std::vector<std::string>> Pages;
  FieldTable Fields;
  int CurrentPage = 0;
  int LastPage = 0;
  std::optional<HelpText> Help;  // once its opening has been tried; empty without a file

  // The walk through the fields.
  zevro::EntryMode EntryMode = zevro::EntryMode::kLeave;
  int FieldIndex = 0;
  int EntryLength = 0;    // how many characters the current field takes
  std::string InputText;  // the value being edited
  std::string OldValue;   // what the field held when the operator came to it
  InputExit ExitCode = InputExit::kNormal;
  zevro::KeyClass KeyClass = zevro::KeyClass::kNext;
  Key KeyText = Key::kNone;     // the last special key or command key
  bool CompletingAll = false;   // after F9: the remaining fields are checked without input
  bool CompletingPage = false;  // after PgDn: those of this page
  int SkipToRow = 0;            // after Down: those up to this row
  bool KeepValueOnce = false;   // the next input is passed over
  bool KeepCursor = false;      // see HookEvent::kPageKey
  bool EntryAborted = false;    // by Esc, or by an after-field hook that calls AbortEntry

  // The command bars.
  int Highlighted = 1;
  bool HintOn = false;  // until the first command
};

// Always as long as the field. The view changes with the field.
inline std::string_view FieldValue(const MaintenanceFrame& frame, int index) {
  return frame.Fields.Value(index);
}
inline void StoreField(MaintenanceFrame& frame, int index, std::string_view value) {
  frame.Fields.Store(index, value);
}

// For an after-field hook: ends the entry as if Esc had been pressed.
void AbortEntry(MaintenanceFrame& frame);

// Whether the operator is one who needs no hints.
bool OperatorFlag(const FrameState& frame);

// Runs a hook if the program has it, and returns the RefuseFlag that it leaves.
Refusal RunHook(MaintenanceFrame& frame, const ProgramHooks::Hook& hook);

// Tells the program of an event, if it has its events on. RefuseFlag is left to the hook.
void RaiseEvent(MaintenanceFrame& frame, HookEvent event);

// Raises kPageKey for the key in KeyClass, and answers whether the page has to stay.
bool ProgramKeepsCursor(MaintenanceFrame& frame);

}  // namespace zevro

#include "frame/field_entry.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "frame/field_validation.h"
#include "frame/field_windows.h"
#include "frame/page_display.h"
#include "frame/screen_helpers.h"
#include "runtime/field_order.h"

namespace zevro {
namespace {

constexpr std::string_view kEntryCommandText =
    "<F9>=Completed   <F10>=Duplicate   <Esc>=Exit   <?>=Help   <PgUp>/<PgDn>";
constexpr std::string_view kSearchCommandText = "Enter search info & press <F9>.";

bool IsSearching(const MaintenanceFrame& frame) { return frame.EntryMode == EntryMode::kView; }

int LastField(const MaintenanceFrame& frame) {
  const bool key_fields_only = IsSearching(frame) && frame.SearchKeyFieldCount > 0;
  return key_fields_only ? frame.SearchKeyFieldCount : frame.Fields.Count();
}

void ShowEntryCommandLine(MaintenanceFrame& frame) {
  ShowCommandLine(frame, IsSearching(frame) ? kSearchCommandText : kEntryCommandText);
}

void StopSkipping(MaintenanceFrame& frame) {
  frame.CompletingPage = false;
  frame.SkipToRow = 0;
}

void HandleSpecialKey(MaintenanceFrame& frame) {
  if (std::ranges::count(frame.HookKeys, frame.KeyText) == 0) return OpenFieldWindow(frame);
  RaiseEvent(frame, HookEvent::kHookKey);
  frame.KeyClass = KeyClass::kStay;
}

void EditInputText(MaintenanceFrame& frame) {
  const FieldSpec& field = frame.Fields[frame.FieldIndex];
  FieldInput input{.Type = field.Type,
                   .Length = frame.EntryLength,
                   .Place = {field.Row, field.Column},
                   .UpperCase = field.UpperCase,
                   .Hidden = field.Hidden,
                   .Colour = frame.Common.EntryColourInts,
                   .Cursor = frame.Common.Cursor,
                   .EndKeys = SpecialKeys(frame)};
  input.EndKeys.insert(input.EndKeys.end(), frame.HookKeys.begin(), frame.HookKeys.end());
  const FieldInputResult result = RtFieldInput(frame.Station, input, frame.InputText);
  frame.ExitCode = result.ExitCode;
  frame.KeyClass = result.KeyClass;
  frame.KeyText = result.SpecialKey;
}

void FieldInputDriver(MaintenanceFrame& frame) {
  const bool from_program =
      frame.EventsOn && frame.Fields[frame.FieldIndex].Default == kProgramInputMarker;
  do {
    frame.KeyClass = KeyClass::kNext;
    if (from_program) {
      RaiseEvent(frame, HookEvent::kProgramInput);
    } else {
      EditInputText(frame);
    }
    UseTextColours(frame);
    if (frame.ExitCode == InputExit::kSpecialKey) HandleSpecialKey(frame);
  } while (frame.ExitCode == InputExit::kSpecialKey || frame.ExitCode == InputExit::kEditing);
}

void ReadFieldFromKeyboard(MaintenanceFrame& frame) {
  // PgDn and Down stop at the last field, so that they never complete the screen unseen.
  const bool skipping =
      (frame.CompletingPage || frame.SkipToRow > 0) && frame.FieldIndex != LastField(frame);
  if (std::exchange(frame.KeepValueOnce, false) || frame.CompletingAll || skipping) return;

  StopSkipping(frame);
  ShowFieldHelpLine(frame);
  FieldInputDriver(frame);
  if (frame.ExitCode == InputExit::kDuplicate) {
    frame.InputText = frame.Fields[frame.FieldIndex].PreviousValue;
  }
}

int ClockPart(const DateTime& now, FieldType type) {
  switch (type) {
    case FieldType::kClockMonth: return now.Month;
    case FieldType::kClockDay: return now.Day;
    case FieldType::kClockYear: return now.Year;
    case FieldType::kClockHour: return now.Hour;
    default: return now.Minute;
  }
}

void InputByFieldType(MaintenanceFrame& frame, FieldType type) {
  frame.RefuseFlag = Refusal::kAccepted;
  frame.ExitCode = InputExit::kNormal;
  frame.KeyClass = KeyClass::kNext;
  frame.InputText = FieldValue(frame, frame.FieldIndex);
  if (TakesInput(type)) {
    ReadFieldFromKeyboard(frame);
  } else if (type != FieldType::kDisplayOnly && !IsSearching(frame)) {
    frame.InputText = TwoDigits(ClockPart(frame.Station.Clock.Now(), type));
  }
}

void ComeToField(MaintenanceFrame& frame) {
  const FieldSpec& field = frame.Fields[frame.FieldIndex];
  if (field.Page != frame.CurrentPage) {
    frame.CurrentPage = field.Page;
    ShowPageLayout(frame);
    ShowPageValues(frame);
    ShowEntryCommandLine(frame);
    StopSkipping(frame);
  }
  if (frame.SkipToRow < field.Row) frame.SkipToRow = 0;

  frame.KeepValueOnce = false;
  frame.ExitCode = InputExit::kNormal;
  frame.EntryLength = field.Length;
  RaiseEvent(frame, HookEvent::kBeforeField);
  if (frame.ExitCode != InputExit::kKeepLength) frame.EntryLength = field.Length;
}

void CheckAndStore(MaintenanceFrame& frame, int index) {
  frame.RefuseFlag = ValidateField(frame);
  // A result of the calculator may be too long, and must not come back as its first digits.
  if (Length(TrimRight(frame.InputText)) <= frame.Fields[index].Length) {
    StoreField(frame, index, frame.InputText);
  }
  UseTextColours(frame);
  if (frame.RefuseFlag == Refusal::kAccepted && !IsSearching(frame)) {
    const bool adding = frame.EntryMode == EntryMode::kAdd;
    RunHook(frame, adding ? frame.Hooks.AfterFieldAdd : frame.Hooks.AfterFieldChange);
  }
  ShowFieldValue(frame, index);
}

// One input of the field, with its checks. Leaves the verdict in RefuseFlag.
void EnterField(MaintenanceFrame& frame, int index) {
  const FieldType type = frame.Fields[index].Type;
  InputByFieldType(frame, type);
  if (frame.ExitCode == InputExit::kEscape) {
    RaiseEvent(frame, HookEvent::kEscapeInField);
    return AbortEntry(frame);
  }
  if (frame.KeyClass == KeyClass::kComplete) frame.CompletingAll = true;
  if (frame.KeyClass == KeyClass::kPageDown) frame.CompletingPage = true;
  if (frame.KeyClass == KeyClass::kNextRow) frame.SkipToRow = frame.Fields[index].Row;

  CheckAndStore(frame, index);
  // The operator could never correct a field that takes no input.
  const Refusal verdict = TakesInput(type) ? frame.RefuseFlag : Refusal::kAccepted;
  const bool page_key =
      frame.KeyClass == KeyClass::kPageDown || frame.KeyClass == KeyClass::kPageUp;
  if (page_key && ProgramKeepsCursor(frame)) {
    frame.CompletingPage = false;
    frame.KeyClass = KeyClass::kStay;
  }
  frame.RefuseFlag = verdict;
}

void AdvanceFieldIndex(MaintenanceFrame& frame) {
  frame.FieldIndex =
      RtMoveFieldIndex(frame.Fields, frame.FieldIndex, frame.KeyClass, frame.DateOrder);
  RaiseEvent(frame, HookEvent::kFieldIndexMoved);
}

// Stays in the field until its value is accepted or the operator goes back. A hook that refuses
// may also send the walk to another field.
void VisitField(MaintenanceFrame& frame) {
  const int index = frame.FieldIndex;
  frame.OldValue = FieldValue(frame, index);
  while (frame.FieldIndex == index) {
    ComeToField(frame);
    do {
      EnterField(frame, index);
      if (frame.EntryAborted) return;
    } while (frame.KeyClass == KeyClass::kStay && frame.FieldIndex == index);
    if (frame.RefuseFlag == Refusal::kAccepted) return AdvanceFieldIndex(frame);

    if (frame.RefuseFlag != Refusal::kQuiet) frame.Screen.Beep();
    frame.CompletingAll = false;
    StopSkipping(frame);
    if (IsBackward(frame.KeyClass)) {
      // Otherwise a hook that later jumps over this field would let the refused value be written.
      StoreField(frame, index, frame.OldValue);
      ShowFieldWithExtra(frame, index);
      return AdvanceFieldIndex(frame);
    }
  }
}

void KeepPreviousValues(FieldTable& fields) {
  for (int index = 1; index <= fields.Count(); ++index) {
    if (!fields[index].Hidden) fields[index].PreviousValue = fields.Value(index);
  }
}

}  // namespace

bool EnterFields(MaintenanceFrame& frame) {
  ShowEntryCommandLine(frame);
  frame.FieldIndex = frame.StartField > 0 ? std::exchange(frame.StartField, 0)
                                          : FirstEntryField(frame.Fields, frame.DateOrder);
  frame.CompletingAll = false;
  frame.EntryAborted = false;
  StopSkipping(frame);

  while (frame.FieldIndex <= LastField(frame)) {
    VisitField(frame);
    if (frame.EntryAborted) return false;
    if (IsSearching(frame) && frame.CompletingAll) break;
  }
  KeepPreviousValues(frame.Fields);
  return true;
}

AnswerEnd ReadAnswer(MaintenanceFrame& frame, int column, std::string& answer) {
  const FieldInput input{.Length = 1,
                         .Place = {kHelpRow, column},
                         .UpperCase = true,
                         .Colour = frame.Common.EntryColourInts,
                         .Cursor = frame.Common.Cursor,
                         .AnswerMode = true};
  const FieldInputResult result = RtFieldInput(frame.Station, input, answer);
  if (result.ExitCode != InputExit::kNormal) return AnswerEnd::kWithdrawn;
  return result.KeyClass == KeyClass::kNext ? AnswerEnd::kGiven : AnswerEnd::kMoved;
}

}  // namespace zevro

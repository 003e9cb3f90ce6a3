/*
 * Opens the help window, the look-up list and the calculator, and carries a picked value back into
 * the field being edited. From a field, the key in KeyText selects the window: hot keys are tested
 * first, then the help key, and whatever remains opens the list. Before help or a list is shown,
 * the program's hook may name a file or another field's help, or forbid the window. From a command
 * bar nothing is carried back.
 */
#include "frame/field_windows.h"

#include <cstdlib>

#include "base/text.h"
#include "runtime/calculator.h"
#include "runtime/lookup_list.h"

namespace zevro {
namespace {

// How far the calculator rounds when no field's decimals decide it.
constexpr int kCalculatorDecimals = 6;

Key ContextKey(const FrameState& frame, Field place) {
  return ExtendedKey(frame.Common.SharedContext.GetCode(place));
}

// Tried once a run. A program works just as well without its help file.
const HelpText& OpenHelpFile(MaintenanceFrame& frame) {
  if (frame.Help) return *frame.Help;
  try {
    const File file = frame.Station.Drives.Open(frame.Common.ProgramName + ".HLP", OpenMode::kRead);
    // The optional is filled on failure too, with an empty text, and that is what keeps later
    // calls from going to the disk again.
    return frame.Help.emplace(ParseHelpText(file.ReadAll()));
  } catch (const DiskError&) {
    return frame.Help.emplace();
  }
}

LookupChoice ChooseLookup(MaintenanceFrame& frame) {
  LookupChoice choice;
  if (frame.Hooks.ChooseLookupFile) choice = frame.Hooks.ChooseLookupFile(frame.FieldIndex);
  // A file that is not open is dropped here, so the list falls back on the field's allowed values.
  if (choice.File != nullptr && !choice.File->Opened) choice.File = nullptr;
  // Zero stands for the current field itself.
  if (choice.LookupField == 0) choice.LookupField = frame.FieldIndex;
  return choice;
}

void ShowHelp(MaintenanceFrame& frame, int field, int help_field, bool start_with_program) {
  RtHelpWindow(frame.Station, CurrentColours(frame),
               {.Help = OpenHelpFile(frame),
                .FieldIndex = help_field,
                .Field = frame.Fields[field],
                .StartWithProgram = start_with_program});
}

std::vector<LookupEntry> LookupEntries(const FieldSpec& field, KeyedFile* file) {
  if (file != nullptr && file->Opened) {
    return ReadLookupEntries(*file->Opened, file->Definition.Description);
  }
  std::vector<LookupEntry> entries;
  for (const std::string& value : RtPrepareAllowedList(field)) entries.push_back({value});
  return entries;
}

std::optional<std::string> LookupListWindow(MaintenanceFrame& frame, KeyedFile* file) {
  const FieldSpec& field = frame.Fields[frame.FieldIndex];
  std::optional<std::string> picked =
      RtLookupList(frame.Station, CurrentColours(frame), LookupEntries(field, file),
                   field.Hidden ? "" : frame.InputText, field.Column);
  // The pick is brought to the field's length before it is compared. In a field of 5, picking "AB"
  // over "AB   " is no change, and the operator stays in the input.
  if (picked && LeftJustified(*picked, field.Length) == frame.InputText) return std::nullopt;
  return picked;
}

std::optional<std::string> HelpOrLookup(MaintenanceFrame& frame) {
  const LookupChoice choice = ChooseLookup(frame);
  // The flag holds back help as well as the list, but not the calculator, which does not come this
  // way.
  if (choice.NoWindowFlag) return std::nullopt;
  if (frame.KeyText != kHelpKey) return LookupListWindow(frame, choice.File);
  ShowHelp(frame, frame.FieldIndex, choice.LookupField, /*start_with_program=*/false);
  return std::nullopt;
}

std::optional<std::string> CalculateForField(MaintenanceFrame& frame) {
  // Decimals may be negative, hence the absolute value: -2 rounds to 2 places, while 0 rounds to
  // kCalculatorDecimals, which is 6.
  const int decimals = std::abs(frame.Fields[frame.FieldIndex].Decimals);
  return RtHotKeyUtility(frame.Station, CurrentColours(frame),
                         decimals > 0 ? decimals : kCalculatorDecimals);
}

}  // namespace

std::vector<Key> SpecialKeys(const FrameState& frame) {
  using namespace shared_context;
  return {ContextKey(frame, kLookupKey), ContextKey(frame, kHotKey),
          ContextKey(frame, kSecondHotKey), ContextKey(frame, kSecondLookupKey)};
}

bool IsHotKey(const FrameState& frame, Key key) {
  return key == ContextKey(frame, shared_context::kHotKey) ||
         key == ContextKey(frame, shared_context::kSecondHotKey);
}

void ShowFieldHelpLine(MaintenanceFrame& frame) {
  const LookupChoice choice = ChooseLookup(frame);
  const bool has_list = !choice.NoWindowFlag &&
                        (choice.File != nullptr || !frame.Fields[frame.FieldIndex].Allowed.empty());
  RtHighlightWithHelp(frame.Screen, frame.Common.ColourInts.Text, OpenHelpFile(frame),
                      frame.FieldIndex, has_list);
}

void OpenFieldWindow(MaintenanceFrame& frame) {
  const std::optional<std::string> picked =
      IsHotKey(frame, frame.KeyText) ? CalculateForField(frame) : HelpOrLookup(frame);
  if (!picked) return;
  frame.InputText = *picked;
  // These two settings make a pick end the input and move on to the next field. Without a pick the
  // function has returned, and input and exit state are untouched.
  frame.ExitCode = InputExit::kNormal;
  frame.KeyClass = KeyClass::kNext;
}

void HelpWindow(MaintenanceFrame& frame) {
  // Fields count from 1, so a FieldIndex of 0, or one past the end, shows the help of field 1.
  const bool in_a_field = frame.FieldIndex >= 1 && frame.FieldIndex <= frame.Fields.Count();
  const int field = in_a_field ? frame.FieldIndex : 1;
  ShowHelp(frame, field, field, /*start_with_program=*/true);
}

void HotKeyWindow(MaintenanceFrame& frame) {
  // The result is dropped, since no field is waiting for it.
  RtHotKeyUtility(frame.Station, CurrentColours(frame), kCalculatorDecimals);
}

}  // namespace zevro

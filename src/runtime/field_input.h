// The field editor.
//
// A field is left only by a key, never by filling up. The first character typed replaces the
// value; Left, Right, Home, End, Ins, Del and Backspace edit it instead. A hidden value is
// replaced whatever the first key, unless that leaves the field.
#pragma once

#include <string>
#include <vector>

#include "runtime/field_table.h"
#include "station/station.h"

namespace zevro {

// How the input ended.
enum class InputExit {
  kKeepLength = -9,  // from a hook before the field: the entry length that it has set stays
  kNormal = 0,
  kEscape = 1,
  kDuplicate = 2,  // F10
  kEditing = 99,
  kSpecialKey = 100,
};

// Where the operator wants to go from the field.
enum class KeyClass {
  kStay = -1,
  kNext = 0,
  kUp = 1,
  kShiftTab = 2,
  kComplete = 3,  // F9
  kPageDown = 4,
  kPageUp = 5,
  kNextRow = 6,
};

constexpr bool IsBackward(KeyClass key_class) {
  return key_class == KeyClass::kUp || key_class == KeyClass::kShiftTab ||
         key_class == KeyClass::kPageUp;
}

// Ends the input as a special key when it is the first key, except in a hidden field.
inline constexpr Key kHelpKey = CharacterKey('?');

struct FieldInput {
  FieldType Type = FieldType::kText;
  int Length = 0;
  Position Place;  // with row 0 nothing is shown
  bool UpperCase = false;
  bool Hidden = false;
  zevro::Colour Colour;
  CursorShape Cursor;
  std::vector<Key> EndKeys;  // these end the input as special keys
  bool AnswerMode = false;   // the answer to a question, for which there is no help
};

struct FieldInputResult {
  InputExit ExitCode = InputExit::kNormal;
  zevro::KeyClass KeyClass = zevro::KeyClass::kNext;
  Key SpecialKey = Key::kNone;
};

// Edits the text, which comes back as long as the field.
FieldInputResult RtFieldInput(Station& station, const FieldInput& input, std::string& text);

}  // namespace zevro

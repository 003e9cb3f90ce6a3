/*
 * Edits one field in place until a key ends it. Each turn of the loop draws the field, waits for a
 * key and tries it first as an ending key, then as an edit; a key that neither takes only beeps.
 * The text is padded to the field's length at the start and every edit keeps that length, so the
 * cursor can index it directly. The first accepted edit clears Untouched, and from then on typed
 * characters go into the value instead of replacing it.
 */
#include "runtime/field_input.h"

#include <algorithm>
#include <optional>

#include "base/text.h"

namespace zevro {
namespace {

// Text refers to the caller's string, so there is no undo: what was edited before Esc stays in it.
struct Editor {
  const FieldInput& Input;
  std::string& Text;  // always Input.Length characters
  int Cursor = 0;     // Input.Length once the last place has been typed
  bool Untouched = true;
  bool Inserting = false;
};

std::optional<FieldInputResult> EndingBy(const Editor& editor, Key key) {
  const FieldInput& input = editor.Input;
  // Once an edit has been accepted, "?" goes on to the editor like any other character.
  const bool asks_for_help =
      key == kHelpKey && editor.Untouched && !input.Hidden && !input.AnswerMode;
  // Tested before the switch, so that a key such as F10 ends as a special key when the caller
  // lists it.
  if (asks_for_help || std::ranges::count(input.EndKeys, key) > 0) {
    return {{.ExitCode = InputExit::kSpecialKey, .SpecialKey = key}};
  }
  switch (key) {
    case Key::kEscape: return {{.ExitCode = InputExit::kEscape}};
    case Key::kF10: return {{.ExitCode = InputExit::kDuplicate}};
    case Key::kEnter:
    case Key::kTab: return {{.KeyClass = KeyClass::kNext}};
    case Key::kUp: return {{.KeyClass = KeyClass::kUp}};
    case Key::kShiftTab: return {{.KeyClass = KeyClass::kShiftTab}};
    case Key::kF9: return {{.KeyClass = KeyClass::kComplete}};
    case Key::kPageDown: return {{.KeyClass = KeyClass::kPageDown}};
    case Key::kPageUp: return {{.KeyClass = KeyClass::kPageUp}};
    case Key::kDown: return {{.KeyClass = KeyClass::kNextRow}};
    default: return std::nullopt;
  }
}

// The blank is among them so that it can clear a number, as it clears a text.
bool CanBePartOfNumber(char character) {
  return IsDigit(character) || character == '.' || character == '-' || character == ' ';
}

bool TypeCharacter(Editor& editor, char character) {
  const FieldInput& input = editor.Input;
  if (input.Type != FieldType::kText && !CanBePartOfNumber(character)) return false;
  if (input.UpperCase) character = Upcase(character);

  // In a field of one character every key is a new answer.
  if (editor.Untouched || input.Length == 1) {
    editor.Text = Blanks(input.Length);
    editor.Cursor = 0;
  }
  // The field is full. The character is refused, since only a key may leave the field.
  if (editor.Cursor == input.Length) return false;
  if (editor.Inserting) {
    // Inserting needs a blank in the last place, or a character would be pushed out. With length
    // 5, X typed at cursor 1 turns "AB   " into "AXB  ", while "ABCDE" refuses it.
    if (editor.Text.back() != ' ') return false;
    editor.Text.pop_back();
    editor.Text.insert(editor.Cursor, 1, ' ');
  }
  editor.Text[editor.Cursor++] = character;
  return true;
}

void DeleteCharacter(Editor& editor) {
  // With the cursor past the last place, Del takes the last character: in a length of 5, cursor 5
  // becomes place 4. The blank added at the end keeps the length.
  const int place = std::min(editor.Cursor, editor.Input.Length - 1);
  editor.Text.erase(place, 1).push_back(' ');
}

bool Edit(Editor& editor, Key key) {
  // What is left of a refused password cannot be seen, and would spoil the next try.
  if (editor.Input.Hidden && editor.Untouched) editor.Text = Blanks(editor.Input.Length);

  int& cursor = editor.Cursor;
  switch (key) {
    case Key::kLeft: cursor = std::max(cursor - 1, 0); break;
    case Key::kRight: cursor = std::min(cursor + 1, editor.Input.Length); break;
    case Key::kHome: cursor = 0; break;
    case Key::kEnd: cursor = Length(TrimRight(editor.Text)); break;
    case Key::kInsert: editor.Inserting = !editor.Inserting; break;
    case Key::kDelete: DeleteCharacter(editor); break;
    case Key::kBackspace:
      if (cursor == 0) break;  // nothing stands before the first character
      --cursor;
      DeleteCharacter(editor);
      break;
    default: return IsPrintable(key) && TypeCharacter(editor, KeyCharacter(key));
  }
  return true;
}

// A hidden field does not even give its length away.
void ShowField(Screen& screen, const Editor& editor) {
  const FieldInput& input = editor.Input;
  if (input.Place.Row == 0) return;
  screen.SetColour(input.Colour);
  screen.PrintAt(input.Place.Row, input.Place.Column,
                 input.Hidden ? Blanks(input.Length) : editor.Text);
  // The cursor of a full field is shown on its last place, not in the column after it.
  const int offset = input.Hidden ? 0 : std::min(editor.Cursor, input.Length - 1);
  screen.Locate(input.Place.Row, input.Place.Column + offset);
  screen.SetCursorShape(input.Cursor);
  screen.ShowCursor();
}

}  // namespace

FieldInputResult RtFieldInput(Station& station, const FieldInput& input, std::string& text) {
  text = LeftJustified(text, input.Length);
  Editor editor{input, text};
  while (true) {
    ShowField(station.Screen, editor);
    const Key key = station.Keyboard.Wait();
    if (const std::optional<FieldInputResult> result = EndingBy(editor, key)) {
      station.Screen.HideCursor();
      return *result;
    }
    if (Edit(editor, key)) {
      editor.Untouched = false;
    } else {
      station.Screen.Beep();
    }
  }
}

}  // namespace zevro

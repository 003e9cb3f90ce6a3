/*
 * Turns written key names into a queue of steps, and hands them to the program when it waits or
 * polls for a key. Type, TypeWhen, Then and Hesitate add at the back, while WaitKey and PollKey
 * take from the front. A step with an action is run, one without a key or an action is a
 * hesitation, and the others are key presses. A wait that finds no usable step ends with
 * TerminalClosed.
 */
#include "support/scripted_terminal.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/code_page.h"
#include "base/number_text.h"

namespace zevro::test {
namespace {

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key> keys = {{"Enter", Key::kEnter},
                                                  {"Esc", Key::kEscape},
                                                  {"Tab", Key::kTab},
                                                  {"ShiftTab", Key::kShiftTab},
                                                  {"Backspace", Key::kBackspace},
                                                  {"Up", Key::kUp},
                                                  {"Down", Key::kDown},
                                                  {"Left", Key::kLeft},
                                                  {"Right", Key::kRight},
                                                  {"Home", Key::kHome},
                                                  {"End", Key::kEnd},
                                                  {"CtrlEnd", Key::kCtrlEnd},
                                                  {"Ins", Key::kInsert},
                                                  {"Del", Key::kDelete},
                                                  {"PgUp", Key::kPageUp},
                                                  {"PgDn", Key::kPageDown},
                                                  {"AltC", Key::kAltC},
                                                  {"AltL", Key::kAltL},
                                                  {"AltS", Key::kAltS},
                                                  {"AltX", Key::kAltX}};
  if (keys.contains(name)) return keys.at(name);
  if (!name.starts_with('F')) throw std::invalid_argument("there is no key <" + name + ">");
  // Function keys are counted on from the scan code of F1, so F3 is that code plus 2.
  return ExtendedKey(ScanCode(Key::kF1) + WholeNumberValue(name.substr(1)) - 1);
}

}  // namespace

std::vector<Key> ParseKeys(std::string_view utf8) {
  // Converted first, so that each character is one byte and the loop can go byte by byte.
  const std::string text = Cp437(utf8);
  std::vector<Key> keys;
  for (std::size_t place = 0; place < text.size(); ++place) {
    // A "<" with no ">" after it is an ordinary character.
    const std::size_t end = text[place] == '<' ? text.find('>', place) : text.npos;
    if (end == text.npos) {
      keys.push_back(CharacterKey(text[place]));
      continue;
    }
    const std::string name = text.substr(place + 1, end - place - 1);
    const std::size_t star = name.find('*');
    // In "Tab*4" the star is at 3, the count is 4 and the name is "Tab". Without a star the key
    // comes once.
    const int count = star == name.npos ? 1 : WholeNumberValue(name.substr(star + 1));
    keys.insert(keys.end(), count, KeyNamed(name.substr(0, star)));
    // The loop's own increment then steps over the ">".
    place = end;
  }
  return keys;
}

void ScriptedTerminal::Type(std::string_view keys) { TypeWhen(nullptr, keys); }

void ScriptedTerminal::TypeWhen(const std::function<bool()>& condition, std::string_view keys) {
  // Each key carries the condition, which is therefore tested again for every one of them. The
  // null condition from Type becomes an empty function, which means none.
  for (const Key key : ParseKeys(keys)) script_.push_back({.Pressed = key, .Condition = condition});
}

void ScriptedTerminal::Then(std::function<void()> action) {
  script_.push_back({.Action = std::move(action)});
}

// A step with every field at its default.
void ScriptedTerminal::Hesitate() { script_.emplace_back(); }

bool ScriptedTerminal::DropRest() { return !std::exchange(script_, {}).empty(); }

Key ScriptedTerminal::TakeKey() {
  const Key key = script_.front().Pressed;
  script_.pop_front();
  return key;
}

Key ScriptedTerminal::WaitKey(Patience patience) {
  while (!script_.empty()) {
    // A copy, because TakeKey removes the step from the queue before its action runs, and the
    // action may itself change the script.
    const Step step = script_.front();
    // A condition that does not hold ends the wait as an empty script would, and the step stays in
    // the queue.
    if (step.Condition && !step.Condition()) break;
    const Key key = TakeKey();
    if (step.Action) {
      step.Action();
    } else if (key != Key::kNone || patience) {
      return key;
    }
  }
  throw TerminalClosed{};
}

Key ScriptedTerminal::PollKey() {
  // Only a step with a condition can be seen here, so keys from Type stay in place until the
  // program waits.
  const bool pressed = !script_.empty() && script_.front().Condition && script_.front().Condition();
  return pressed ? TakeKey() : Key::kNone;
}

}  // namespace zevro::test

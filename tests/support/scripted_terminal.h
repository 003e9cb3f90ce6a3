// A terminal at which a script does the typing, and a test looks over its shoulder.
//
// Keys are written as text, with names in angle brackets: "999<Enter>secret<F9>". A key arrives
// only when the program waits for one, as it would from an operator who reads the screen first.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "station/terminal.h"

namespace zevro::test {

// The names are Enter, Esc, Tab, ShiftTab, Backspace, Up, Down, Left, Right, Home, End, CtrlEnd,
// Ins, Del, PgUp, PgDn, F1 to F10, AltC, AltL, AltS and AltX. "<Enter*3>" is three of them.
std::vector<Key> ParseKeys(std::string_view utf8);

class ScriptedTerminal : public Terminal {
 public:
  void Type(std::string_view keys);

  // Keys pressed while the program is busy: it finds them when it only looks for a key, from the
  // moment at which the condition holds.
  void TypeWhen(const std::function<bool()>& condition, std::string_view keys);

  // Runs the action when the program has taken everything before it and waits for another key.
  void Then(std::function<void()> action);

  // The operator does nothing until a wait with a time limit has run out.
  void Hesitate();

  int Beeps() const { return beeps_; }

  // Forgets the rest of the script, and answers whether there was any.
  bool DropRest();

  void Show(const ScreenImage&) override {}
  void ShowWhenDue(const ScreenImage&) override {}
  void Bell() override { ++beeps_; }
  // When the script has run out, the terminal is closed.
  Key WaitKey(Patience patience) override;
  Key PollKey() override;

 private:
  struct Step {
    Key Pressed = Key::kNone;
    std::function<bool()> Condition;
    std::function<void()> Action;
  };

  Key TakeKey();

  std::deque<Step> script_;
  int beeps_ = 0;
};

}  // namespace zevro::test

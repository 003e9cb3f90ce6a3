// The keyboard as the programs read it. The screen is always up to date before a wait.
#pragma once

#include <chrono>
#include <deque>

#include "station/key.h"
#include "station/screen.h"
#include "station/terminal.h"

namespace zevro {

class Keyboard {
 public:
  Keyboard(Terminal& terminal, const Screen& screen) : terminal_(terminal), screen_(screen) {}

  // Key::kNone only when a patience was given and ran out.
  Key Wait(Terminal::Patience patience = std::nullopt);

  // A key that is already waiting, or Key::kNone.
  Key Poll();

  // Drops every key that is waiting.
  void Flush();

  // Takes the waiting keys up to an Esc, if there is one; otherwise leaves them for later.
  bool TakeEscape();

 private:
  Terminal& terminal_;
  const Screen& screen_;
  std::deque<Key> typed_ahead_;
};

}  // namespace zevro

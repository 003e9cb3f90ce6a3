/*
 * Hands out the keys that TakeEscape has set aside before asking the terminal for more, so they
 * keep their typed order.
 */
#include "station/keyboard.h"

namespace zevro {

Key Keyboard::Wait(Terminal::Patience patience) {
  // No wait follows here, so Poll's ShowWhenDue is enough.
  if (!typed_ahead_.empty()) return Poll();
  terminal_.Show(screen_.Image());
  return terminal_.WaitKey(patience);
}

Key Keyboard::Poll() {
  terminal_.ShowWhenDue(screen_.Image());
  if (typed_ahead_.empty()) return terminal_.PollKey();
  const Key key = typed_ahead_.front();
  typed_ahead_.pop_front();
  return key;
}

void Keyboard::Flush() {
  typed_ahead_.clear();
  while (terminal_.PollKey() != Key::kNone) continue;
}

bool Keyboard::TakeEscape() {
  terminal_.ShowWhenDue(screen_.Image());
  for (Key key = terminal_.PollKey(); key != Key::kNone; key = terminal_.PollKey()) {
    if (key == Key::kEscape) {
      // Keys set aside by earlier calls came before this Esc, so they go too.
      typed_ahead_.clear();
      return true;
    }
    typed_ahead_.push_back(key);
  }
  return false;
}

}  // namespace zevro

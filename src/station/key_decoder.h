// Turns the bytes that a terminal sends into the PC's keys.
//
// It knows the sequences of xterm, the Linux console, rxvt, PuTTY, screen and tmux at once, so it
// never needs to be told which is there. The bytes may come in any pieces. A sequence that stands
// for no key of ours is dropped whole. The decoder does no input of its own and reads no clock.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "station/key.h"

namespace zevro {

class KeyDecoder {
 public:
  void Feed(std::string_view bytes);

  // While the bytes so far end in the middle of a key: how long its rest is worth waiting for.
  std::optional<std::chrono::milliseconds> Grace() const;

  // The rest has not come. A lone ESC is then the Esc key; any other beginning is dropped.
  void GiveUpWaiting();

  // The oldest key that is complete, or Key::kNone.
  Key Take();

  // The oldest Esc, and every key before it is dropped; without an Esc, every key is dropped and
  // the answer is Key::kNone.
  Key TakeOnlyEscape();

  // Whether, since the last call, a character was typed that the code page has no place for.
  bool TakeRefusal() { return std::exchange(refused_, false); }

 private:
  void Add(char byte);
  void AddPlain(char byte);
  void AddToSequence(char byte);
  void AddToCharacter(char byte);
  void Finish(Key key);

  std::string pending_;  // an escape sequence or a UTF-8 character, as far as it has come
  std::deque<Key> keys_;
  bool after_return_ = false;
  bool refused_ = false;
};

}  // namespace zevro

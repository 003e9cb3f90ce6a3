// Owns a change to the mode of the terminal on standard input, and the signals that go with it.
//
// The terminal is put back on every way out: by the destructor, or by a handler just before a
// fatal signal takes its course. Input that is already waiting is kept both ways. Meanwhile the
// process cannot be suspended from the keyboard, since it would hold its locks against every other
// station. There is at most one TerminalMode at a time.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace zevro {

class TerminalMode {
 public:
  enum class Kind {
    kLinesWithoutEcho,
    // Every byte at once. A hang-up or a termination signal does not end the process, but is
    // reported by Ended, so that the work can be wound up.
    kRaw,
  };

  // The last words go to standard output on the way out, and must last until then.
  explicit TerminalMode(Kind kind, std::string_view last_words = "");
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;
  ~TerminalMode();

  bool Ended() const;

  // Whether, since the last call, the window was resized or the process stopped and continued.
  bool TakeDisturbance();

  // Whether standard input can be read. Sleeps until it can, until the time is up, or until there
  // is a hang-up or a disturbance to attend to.
  bool AwaitInput(std::optional<std::chrono::nanoseconds> time) const;
};

// False when the terminal is gone. Safe in a signal handler.
bool WriteToTerminal(std::string_view bytes);

}  // namespace zevro

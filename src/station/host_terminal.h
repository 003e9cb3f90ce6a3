// The real terminal, on standard input and output.
//
// It is taken over when it is first used, so a start that fails early leaves it untouched, and it
// is put back on every way out. The text of the last image then stays above the shell's prompt.
//
// While the window is smaller than the screen it shows a request to enlarge it, and every key but
// Esc is discarded, since nobody can see what it would do. Esc acts unseen, since a window that
// cannot be enlarged would otherwise have no way out. After a hang-up or a termination signal,
// asking for a key throws TerminalClosed; showing never throws, so the work in hand is finished
// first.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "station/key_decoder.h"
#include "station/painter.h"
#include "station/terminal.h"
#include "station/terminal_mode.h"

namespace zevro {

class HostTerminal : public Terminal {
 public:
  // Whether standard input and output are a terminal.
  static bool IsAvailable();

  explicit HostTerminal(bool monochrome) : painter_(monochrome) {}
  ~HostTerminal() override;

  void Show(const ScreenImage& image) override;
  void ShowWhenDue(const ScreenImage& image) override;
  void Bell() override;
  Key WaitKey(Patience patience) override;
  Key PollKey() override;

 private:
  using Time = std::chrono::steady_clock;
  using Deadline = std::optional<Time::time_point>;

  TerminalMode& AttendToWindow();
  void Repaint();
  void Send(std::string_view bytes);
  Key NextKey(Deadline deadline);
  Key TakeKey();
  void Receive(Deadline deadline);
  bool ReadBytes(Deadline deadline);

  std::optional<TerminalMode> mode_;  // empty until the terminal is taken over
  Painter painter_;
  KeyDecoder decoder_;
  ScreenImage image_;
  Time::time_point last_shown_ = Time::now();
  Time::time_point last_empty_poll_;
  bool too_small_ = false;
  bool closed_ = false;
};

}  // namespace zevro
